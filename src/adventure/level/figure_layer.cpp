/*
 * Keeps figures in lasting slot nodes, filed by cell, and attaches those near the view to the
 * scene. Slots are numbered as they are placed, and the number serves both as the z-order in the
 * scene and as the sort key of a query. showAround and findIn both get their slots through
 * slotsIn.
 */
#include "adventure/level/figure_layer.h"

#include <algorithm>

using namespace engine;

Node& FigureLayer::addSlot(Vec2 at) {
    const int order = static_cast<int>(slots.size());
    return *slots.emplace(Cell::at(at), Slot{order, std::make_shared<Node>()})->second.node;
}

void FigureLayer::showAround(const Rect& view) {
    // More than any figure reaches out of its cell.
    const CellBox wanted = cellsOf(view, 3 * cellSize);
    if (std::exchange(shown, wanted) == wanted) return;

    const auto near = slotsIn(wanted);
    // A copy, because removeChild changes the list being walked.
    for (const NodePtr& child : std::vector(getChildren())) {
        // Without cleanup, so that its animation goes on when it comes back.
        if (!std::ranges::binary_search(near, child->getLocalZOrder(), {}, &Slot::order))
            removeChild(child.get(), false);
    }
    for (const Slot* slot : near) {
        if (!slot->node->getParent()) addChild(slot->node, slot->order);
    }
}

std::vector<NodePtr> FigureLayer::findIn(const Rect& area) const {
    std::vector<NodePtr> figures;
    for (const Slot* slot : slotsIn(cellsOf(area, 0))) figures.push_back(slot->node->getChildren().front());
    return figures;
}

FigureLayer::CellBox FigureLayer::cellsOf(const Rect& area, float margin) {
    return {Cell::at(Vec2{area.left(), area.bottom()} - margin), Cell::at(Vec2{area.right(), area.top()} + margin)};
}

std::vector<const FigureLayer::Slot*> FigureLayer::slotsIn(const CellBox& box) const {
    std::vector<const Slot*> found;
    forEachBetween(slots, box.first, box.second, [&](const Slot& slot) {
        // A figure taken off its parent leaves an empty slot; skipping it keeps findIn's front()
        // valid.
        if (!slot.node->getChildren().empty()) found.push_back(&slot);
    });
    // The map goes by cell, but showAround's binary search needs the slots by order.
    std::ranges::sort(found, {}, &Slot::order);
    return found;
}
