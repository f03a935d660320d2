/*
 * Checks LetterSlots by itself, with no game launched: blanks in the answer get no slot, typing
 * and erasing skip letters given as help, and help runs out once the slots are full. The shown
 * text leaves empty slots out, while the help text keeps a blank for them.
 */
#include "frontend/ui/letter_slots.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/platform/random.h"

namespace {

void type(LetterSlots& slots, std::string_view letters) {
    for (const char letter : letters) slots.type(letter);
}

TEST(LetterSlotsTest, BlanksLeaveAGapButGetNoSlot) {
    LetterSlots slots("AIR ES");
    std::vector<int> columns;
    for (const auto& slot : slots.getSlots()) columns.push_back(slot.column);
    EXPECT_THAT(columns, testing::ElementsAre(0, 1, 2, 4, 5));
    type(slots, "AIRESX");
    EXPECT_EQ(slots.getShown(), "AIRES");
    EXPECT_EQ(slots.getWanted(), "AIRES");
}

TEST(LetterSlotsTest, TypingAndErasingGoAroundHelpLetters) {
    LetterSlots slots("ES TEH");
    // A saved text only says where; it may be stale, and longer than the answer.
    slots.restoreHelp("? ?    ?");
    // The marks sit at 0, 2 and 7 and count slots, not columns: 0 and 2 give E and T, and 7 lies
    // past the five slots and is dropped.
    EXPECT_EQ(slots.getHelpText(), "E T  ");
    type(slots, "xy");
    EXPECT_EQ(slots.getShown(), "ExTy");
    // Two letters were typed, so the third erase finds nothing to remove and must spare the help.
    slots.erase();
    slots.erase();
    slots.erase();
    EXPECT_EQ(slots.getShown(), "ET");
    type(slots, "xyz");
    slots.clearTyped();
    EXPECT_EQ(slots.getShown(), "ET");
}

TEST(LetterSlotsTest, HelpStartsAtTheFrontThenPicksAnySlotThatIsLeft) {
    engine::random::seed(1);
    std::set<std::string> afterTwo;
    for (int i = 0; i < 40; ++i) {
        LetterSlots slots("BOLA");
        type(slots, "xxxx");
        slots.revealHelp();
        EXPECT_EQ(slots.getShown(), "Bxxx");
        slots.revealHelp();
        afterTwo.insert(slots.getHelpText());
        EXPECT_TRUE(slots.revealHelp() && !slots.isHelpFull() && slots.revealHelp() && slots.isHelpFull());
        EXPECT_FALSE(slots.revealHelp());
    }
    EXPECT_THAT(afterTwo, testing::UnorderedElementsAre("BO  ", "B L ", "B  A"));
    EXPECT_FALSE(LetterSlots(" ").revealHelp());
}

}  // namespace
