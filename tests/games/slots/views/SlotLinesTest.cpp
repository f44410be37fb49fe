// Pay lines on the shipped screen: the start marker, the four segments 0.1 s
// apart, a line drawn again, and one line at a time.
#include "SlotScreen.h"

namespace quorva::games::slots::testing {
namespace {

// Reads the shipped view through short strings, so a failed comparison prints the whole picture. A
// segment is known by the animation on its track 0, and "-" stands both for a graphic without a
// state and for an empty track.
struct SlotLines : SlotScreen {
    std::string segment(const engine::Ref<anim::SkeletonGraphic>& s) const {
        auto entry = s->state() ? s->state()->current(0) : nullptr;
        return entry ? entry->animationName() : "-";
    }
    std::vector<std::string> segments() const {
        return {segment(lineView->Line_1_2), segment(lineView->Line_2_3),
                segment(lineView->Line_3_4), segment(lineView->Line_4_5)};
    }
    // Joins the names of all markers that are on, so two at once give "Dot_0Dot_1" and fail a
    // comparison with one name.
    std::string dot() const {
        std::string out;
        for (const auto* d : {&lineView->Dot_0, &lineView->Dot_1, &lineView->Dot_2}) {
            if ((*d)->activeSelf()) {
                out += (*d)->name();
            }
        }
        return out;
    }
    // Line numbers start at 1 and the button list at 0, so n must be at least 1.
    ui::Text& number(int n) const {
        return *lineView->ListBtnLine[static_cast<std::size_t>(n - 1)]
                    ->gameObject()
                    .getComponentInChildren<ui::Text>(true);
    }
};

TEST_F(SlotLines, ALineDrawsItsMarkerThenASegmentEveryTenthOfASecond) {
    make();
    struct Row {
        int line;
        const char* dot;
        std::vector<std::vector<std::string>> steps;
    };
    for (const Row& row : std::vector<Row>{
             {1,
              "Dot_1",
              {{"5", "-", "-", "-"},
               {"5", "5", "-", "-"},
               {"5", "5", "5", "-"},
               {"5", "5", "5", "5"}}},
             {5,
              "Dot_0",
              {{"3", "-", "-", "-"},
               {"3", "7", "-", "-"},
               {"3", "7", "3", "-"},
               {"3", "7", "3", "7"}}},
         }) {
        lineView->ShowLineCircle(row.line);
        EXPECT_EQ(dot(), row.dot);
        for (const auto& step : row.steps) {
            // Checked before time moves on: the first segment is there as soon as the call
            // returns.
            EXPECT_EQ(segments(), step) << "line " << row.line;
            seconds(0.1);
        }
    }
}

TEST_F(SlotLines, PressingANumberDrawsItAgainAndOnlyTheLastLineShows) {
    make();
    lineView->ShowLineCircle(5);
    seconds(0.5);
    EXPECT_EQ(number(5).color().g, lineView->ColorRed.g);
    lineView->ListBtnLine[4]->press();
    EXPECT_EQ(segments(), (std::vector<std::string>{"3", "-", "-", "-"}));  // from its start
    EXPECT_EQ(number(5).color().g, lineView->ColorRed.g);

    lineView->ShowLineCircle(7);
    EXPECT_EQ(number(5).color().g, lineView->ColorWhite.g);
    EXPECT_EQ(number(7).color().g, lineView->ColorRed.g);
    seconds(0.5);
    EXPECT_EQ(segments(),
              (std::vector<std::string>{"5", "5", "5", "5"}));  // line 7: row 1 throughout

    lineView->HideLineCircle();
    EXPECT_EQ(dot(), "");
    EXPECT_EQ(segments(), (std::vector<std::string>{"-", "-", "-", "-"}));
    lineView->ShowLineCircle(99);  // not in the table: nothing drawn
    seconds(0.5);
    EXPECT_EQ(segments(), (std::vector<std::string>{"-", "-", "-", "-"}));
}

}  // namespace
}  // namespace quorva::games::slots::testing
