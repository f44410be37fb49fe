/*
 * Replays scripted pointer input against the eight betting boxes and checks that a tap or drag
 * sequence yields at most one bet or move. The boxes share one model, which remembers the box
 * opened by a first tap, the ends of a move and whether a drag is on, so what one box does depends
 * on what another left there. Two smaller tests cover the percent buttons offered for a bank level
 * and the short names and pictures of the boxes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/dice/models/DiceUserModel.h"
#include "games/dice/views/DiceHelper/DiceHelper.h"
#include "games/dice/views/MobileDiceGroupBottom/DicePercentTable.h"
#include "games/dice/views/MobileDiceItem/DiceBoxGesture.h"

namespace quorva::games::dice {
namespace {

using Outcome = DiceBoxGesture::Outcome;

// One pointer notice at a time of the stepped clock, on box 1 to 8 or none (0).
struct Step {
    enum Kind { Down, Up, Enter, Leave, Move } kind;
    int box;
    // Only Down reads the time, and only Down and Move read the position. Up ignores its box, as
    // run sends it to the one last pressed.
    float time = 0;
    ui::Vec2 at{};
};

// The eight boxes on one shared model; a press's notices go to the box it
// began on, as the pointer layer reports them.
struct Table {
    DiceUserModel model;
    std::vector<DiceBoxGesture> boxes;
    int pressed = 0;
    std::vector<std::string> sent;

    Table() {
        for (int code = 1; code <= 8; ++code) {
            boxes.emplace_back(code);
        }
    }
    DiceBoxGesture& box(int code) { return boxes[static_cast<std::size_t>(code - 1)]; }
    // Called straight after the gesture returns, while the model still holds both ends of the
    // move. Other outcomes leave no entry, so an empty list means nothing was sent.
    void note(Outcome o, int code) {
        if (o == Outcome::Bet) {
            sent.push_back("bet " + std::to_string(code));
        } else if (o == Outcome::Move) {
            sent.push_back("move " + std::to_string(model.MoveFrom()) + ">" +
                           std::to_string(model.MoveTo()));
        }
    }
    // Plays the steps in order. A Down first enters its box, because a pointer that presses a box
    // is already over it.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Down:
                    pressed = s.box;
                    box(s.box).enter(model);
                    note(box(s.box).down(model, s.at, s.time), s.box);
                    break;
                case Step::Move:
                    // Movement goes to the eight boxes alike; the test does not pick out the one
                    // being held.
                    for (auto& b : boxes) {
                        b.step(model, s.at);
                    }
                    break;
                case Step::Enter:
                    box(s.box).enter(model);
                    break;
                case Step::Leave:
                    box(s.box).leave(model);
                    break;
                case Step::Up:
                    // The release belongs to the box pressed, even when the pointer has since
                    // entered another; the model tells where it ended.
                    note(box(pressed).up(model), pressed);
                    break;
            }
        }
    }
};

TEST(DiceBoxGesture, TapsAndDragsMakeOneBetOrMoveAtMost) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> sent;
        int openOn;  // StartClickOn afterwards
    };
    // A second tap bets only in under a second: 0.9 s does, while 1.0 s counts as a new first tap
    // and leaves 8 open. A tap on another box makes a move instead, after which a third tap opens
    // afresh. A drag must go further than 10 units, so 10 leaves box 1 open and 10.5 moves.
    // Dragging back onto the start box sends nothing but keeps it open for the tap at 0.6 s.
    const std::vector<Case> cases{
        {"two taps on Big 0.9 s apart",
         {{Step::Down, 8, 0}, {Step::Up, 8}, {Step::Down, 8, 0.9f}, {Step::Up, 8}},
         {"bet 8"},
         0},
        {"two taps on Big 1.0 s apart",
         {{Step::Down, 8, 0}, {Step::Up, 8}, {Step::Down, 8, 1.0f}, {Step::Up, 8}},
         {},
         8},
        {"Small then Five, a third tap on Five",
         {{Step::Down, 7, 2},
          {Step::Up, 7},
          {Step::Leave, 7},
          {Step::Down, 5, 2.5f},
          {Step::Up, 5},
          {Step::Down, 5, 2.8f},
          {Step::Up, 5}},
         {"move 7>5"},
         5},
        {"drag of 10 over Two",
         {{Step::Down, 1, 0, {0, 0}},
          {Step::Move, 0, 0, {10, 0}},
          {Step::Leave, 1},
          {Step::Enter, 2},
          {Step::Up, 0}},
         {},
         1},
        {"drag of 10.5 over Two",
         {{Step::Down, 1, 0, {0, 0}},
          {Step::Move, 0, 0, {10.5f, 0}},
          {Step::Leave, 1},
          {Step::Enter, 2},
          {Step::Up, 0}},
         {"move 1>2"},
         0},
        {"drag over Two and back onto One, then a tap on One",
         {{Step::Down, 1, 0, {0, 0}},
          {Step::Move, 0, 0, {40, 0}},
          {Step::Leave, 1},
          {Step::Enter, 2},
          {Step::Leave, 2},
          {Step::Enter, 1},
          {Step::Up, 0},
          {Step::Down, 1, 0.6f},
          {Step::Up, 0}},
         {"bet 1"},
         0},
        {"drag from Three released outside every box",
         {{Step::Down, 3, 0, {0, 0}}, {Step::Move, 0, 0, {0, 50}}, {Step::Leave, 3}, {Step::Up, 0}},
         {},
         3},
    };
    // A new Table for each case, so no open box or drag carries over into the next.
    for (const Case& c : cases) {
        Table t;
        t.run(c.steps);
        EXPECT_EQ(t.sent, c.sent) << c.name;
        EXPECT_EQ(t.model.StartClickOn(), c.openOn) << c.name;
        EXPECT_FALSE(t.model.IsDrag()) << c.name;
        for (auto& b : t.boxes) {
            EXPECT_FALSE(b.isHold()) << c.name;
        }
    }
    // Reuses the last case, the release outside the boxes, so that one has to stay at the end of
    // the list. No target may be left behind: EndClickOn is 0.
    Table outside;
    outside.run(cases.back().steps);
    EXPECT_EQ(outside.model.EndClickOn(), 0);
}

TEST(DicePercentTable, RowsFollowTheBankLevelExceptInATopRoom) {
    struct Row {
        std::int32_t room, bank;
        std::array<std::int32_t, 3> buttons;
    };
    // Below 60 the row is 10, 30, 50. From 60 on the middle is 50 and the last is the bank cut
    // down to a full ten: 69 gives 60 and 99 gives 90. Room 4 gets the full row even at bank 5,
    // room 2 does not at bank 0.
    const Row rows[] = {
        {1, 59, {10, 30, 50}}, {1, 60, {10, 50, 60}}, {1, 69, {10, 50, 60}},
        {1, 70, {10, 50, 70}}, {1, 99, {10, 50, 90}}, {1, 100, {10, 50, 100}},
        {4, 5, {10, 50, 100}}, {2, 0, {10, 30, 50}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DicePercentTable::For(r.room, r.bank), r.buttons) << r.room << "/" << r.bank;
    }
}

TEST(DiceHelper, ShortNamesAndPictures) {
    EXPECT_EQ(DiceHelper::GetShortDiceName(7), "S");
    EXPECT_EQ(DiceHelper::GetShortDiceName(8), "B");
    EXPECT_EQ(DiceHelper::GetShortDiceName(3), "3");
    DiceHelper helper;
    auto one = std::make_shared<ui::Sprite>();
    // The same name twice: the first entry wins, so the null one behind it is not returned. An
    // unknown name gives null.
    helper.ListImage = {{"dice_1", one}, {"dice_1", nullptr}};
    EXPECT_EQ(helper.GetSprite("dice_1"), one);
    EXPECT_EQ(helper.GetSprite("dice_9"), nullptr);
}

}  // namespace
}  // namespace quorva::games::dice
