/*
 * Compares two lists of drawn items and checks which rectangles must be drawn again, then checks
 * how such regions map to window pixels. Frames are built as rows of separated squares, so a
 * single x probe tells which square a damage rectangle reaches. The first test wants damage where
 * the frames differ, none where they agree, and no overlap between rectangles. The others cover
 * the limits of the area and the step from logical units through viewport offset and scale to the
 * window.
 */
#include "platform/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quorva::render {
namespace {

// Items named by letters: the hash is the letter, the bounds a 10 x 10 square at x = 20 * i
// (capital letters: the same square, another look, so another hash).
DrawnItem item(char name, int at) {
    // The 10-pixel gap between neighbours keeps them apart: item('c', 2) spans x 40 to 50 and the
    // next square starts at 60.
    return {static_cast<std::uint64_t>(name), SDL_Rect{20 * at, 0, 10, 10}};
}

std::vector<DrawnItem> frame(const char* names) {
    std::vector<DrawnItem> out;
    for (int i = 0; names[i] != 0; ++i) {
        out.push_back(item(names[i], i));
    }
    return out;
}

bool covers(const std::vector<SDL_Rect>& damage, int x) {
    for (const SDL_Rect& r : damage) {
        // The right edge is exclusive, as in SDL rectangles. Height is ignored because the squares
        // share the same y range.
        if (x >= r.x && x < r.x + r.w) {
            return true;
        }
    }
    return false;
}

TEST(FrameDamage, DamagesWhatEitherFrameDrawsThatTheOtherDoesNotInTheSameOrder) {
    const SDL_Rect area{0, 0, 400, 10};
    struct Row {
        const char* what;
        std::vector<DrawnItem> before;
        std::vector<DrawnItem> after;
        std::vector<int> damaged;  // squares (by x / 20) that must be drawn again
        std::vector<int> kept;     // squares that must not
    };
    const Row rows[] = {
        {"alike", frame("abcdef"), frame("abcdef"), {}, {0, 1, 2, 3, 4, 5}},
        {"one look changes", frame("abcdef"), frame("abCdef"), {2}, {0, 1, 3, 4, 5}},
        {"two changes far apart", frame("abcdef"), frame("AbcdeF"), {0, 5}, {1, 2, 3, 4}},
        {"an item goes",
         frame("abcdef"),
         {item('a', 0), item('b', 1), item('d', 3), item('e', 4), item('f', 5)},
         {2},
         {0, 1, 3, 4, 5}},
        {"an item comes",
         {item('a', 0), item('b', 1), item('d', 3)},
         frame("abcd"),
         {2},
         {0, 1, 3}},
        // Drawn in the other order, two items that overlap may change the picture.
        {"two items swap",
         {item('a', 0), item('x', 2), item('y', 2), item('d', 3)},
         {item('a', 0), item('y', 2), item('x', 2), item('d', 3)},
         {2},
         {0, 3}},
        // The last item drawn first: only it is damaged, not everything it passed.
        {"the last comes first",
         {item('a', 0), item('b', 1), item('c', 2), item('x', 9)},
         {item('x', 9), item('a', 0), item('b', 1), item('c', 2)},
         {9},
         {0, 1, 2}},
    };
    for (const Row& row : rows) {
        const auto damage = frameDamage(row.before, row.after, area);
        // Checked both ways: rows with nothing to redraw must give an empty list, and rows with a
        // change must not.
        EXPECT_EQ(damage.empty(), row.damaged.empty()) << row.what;
        for (const int at : row.damaged) {
            // The probe is the middle of the square: square 2 is tested at x = 45, inside 40 to
            // 50, so a margin added around a neighbour does not reach it.
            EXPECT_TRUE(covers(damage, 20 * at + 5)) << row.what << ": square " << at;
        }
        for (const int at : row.kept) {
            EXPECT_FALSE(covers(damage, 20 * at + 5)) << row.what << ": square " << at;
        }
        for (std::size_t i = 0; i < damage.size(); ++i) {
            for (std::size_t j = i + 1; j < damage.size(); ++j) {
                // Each pair is compared once, since no pixel should belong to two regions.
                EXPECT_FALSE(SDL_HasIntersection(&damage[i], &damage[j])) << row.what;
            }
        }
    }
}

TEST(FrameDamage, DamageOverMostOfTheAreaIsTheWholeAreaAndNothingOutsideIsNone) {
    const SDL_Rect area{0, 0, 30, 10};
    // Both squares change, 0 to 10 and 20 to 30, which is 20 of the 30 columns. The result must be
    // one rectangle that also takes in the unchanged gap.
    const auto most = frameDamage(frame("ab"), frame("AB"), area);
    // Fatal on purpose: with an empty list the next line would index past the end.
    ASSERT_EQ(most.size(), 1u);
    EXPECT_EQ(most[0].w, 30);
    // Square 3 starts at x = 60, beyond the 30-wide area, and is the one that differs.
    EXPECT_TRUE(frameDamage(frame("abcd"), frame("abcD"), area).empty())
        << "a change outside the area";
}

// SDL_Rect is a plain C struct without operator==, so the rectangles become arrays that gtest can
// compare and print.
std::vector<std::array<int, 4>> corners(const std::vector<SDL_Rect>& rects) {
    std::vector<std::array<int, 4>> out;
    for (const SDL_Rect& r : rects) {
        out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

TEST(FrameDamage, WindowRegionsCoverTheChangedPixelsOfAScaledLetterboxedPicture) {
    struct Row {
        const char* what;
        SDL_Rect region;
        SDL_Rect viewport;  // logical units
        SDL_FPoint scale;
        SDL_Point window;
        std::vector<SDL_Rect> sent;
    };
    // The letterboxed row shows the steps. The top 27 plus the viewport's 40 is 67, times 0.75 is
    // 50.25, rounded down to 50, less one pixel is 49. The bottom 69 + 40 = 109 becomes 81.75,
    // rounded up to 82, plus one is 83, so the height is 34. At the corner the right edge would be
    // 1281 and is cut to 1280, which leaves a width of 11.
    const std::vector<Row> rows = {
        {"same size: a pixel more around",
         {100, 50, 42, 42},
         {0, 0, 1280, 720},
         {1, 1},
         {1280, 720},
         {{99, 49, 44, 44}}},
        {"shrunk and letterboxed below the bar",
         {1083, 27, 42, 42},
         {0, 40, 1280, 720},
         {0.75f, 0.75f},
         {960, 600},
         {{811, 49, 34, 34}}},
        {"grown: whole pixels around the scaled region",
         {10, 10, 5, 5},
         {0, 0, 1280, 720},
         {2, 2},
         {2560, 1440},
         {{19, 19, 12, 12}}},
        {"at the corner: cut to the window",
         {1270, 700, 10, 20},
         {0, 0, 1280, 720},
         {1, 1},
         {1280, 720},
         {{1269, 699, 11, 21}}},
        {"outside the window: none",
         {1400, 10, 10, 10},
         {0, 0, 1280, 720},
         {1, 1},
         {1280, 720},
         {}},
        {"empty: none", {10, 10, 0, 10}, {0, 0, 1280, 720}, {1, 1}, {1280, 720}, {}},
    };
    for (const Row& row : rows) {
        const std::vector<SDL_Rect> regions{row.region};
        EXPECT_EQ(corners(windowRegions(regions, row.viewport, row.scale, row.window)),
                  corners(row.sent))
            << row.what;
    }
}

}  // namespace
}  // namespace quorva::render
