#pragma once

#include <map>
#include <utility>
#include <vector>

#include "adventure/maze/cell.h"
#include "engine/scene/node.h"

/// Holds what stands still in a maze: examiners, gates, blocks and pick-ups. Only those near the view are in the
/// scene, so the others cost a frame nothing. They are drawn in the order in which they were placed, and one that
/// is taken off its parent is gone for good, near or not.
class FigureLayer final : public engine::Node {
public:
    template <class T>
    T* place(std::shared_ptr<T> figure, engine::Vec2 at, engine::Vec2 anchor) {
        figure->setAnchorPoint(anchor);
        return place(std::move(figure), at);
    }
    template <class T>
    T* place(std::shared_ptr<T> figure, engine::Vec2 at) {
        return addSlot(at).add(std::move(figure), at);
    }

    /// Call it once all figures are placed, and whenever the camera has moved.
    void showAround(const engine::Rect& view);
    /// The figures in the cells that the area touches, in the order in which they were placed.
    std::vector<engine::NodePtr> findIn(const engine::Rect& area) const;

private:
    /// A figure's lasting parent: it is the slot that joins and leaves the scene.
    struct Slot {
        int order;
        engine::NodePtr node;
    };
    /// The lowest and the highest corner.
    using CellBox = std::pair<Cell, Cell>;

    engine::Node& addSlot(engine::Vec2 at);
    static CellBox cellsOf(const engine::Rect& area, float margin);
    std::vector<const Slot*> slotsIn(const CellBox& box) const;

    std::multimap<Cell, Slot> slots;
    CellBox shown;
};
