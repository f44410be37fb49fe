/*
 * Lays out rich text with real fonts, draws it and judges the picture by counting pixels of a
 * colour class in ranges of columns. Where a drawing test must know which columns a run covers, it
 * asks a TtfTextMeasurer over the harness's own FontLibrary, so it relies on measured and drawn
 * widths agreeing. Colours, fallbacks and sprite sources are set before shoot, which does the
 * layout and drawing. The last test measures without drawing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/ImageTexture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/ui/RichText.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;
using testing::Rgba;

using PixelTest = std::function<bool(Rgba)>;

// Glyph edges fade into the black background and fall under the 128 bar, so the counts cover the
// solid parts of letters. The caps of 64 keep the colour classes apart: a white pixel is never
// reddish or greenish.
bool reddish(Rgba c) {
    return c[0] > 128 && c[1] < 64 && c[2] < 64;
}
bool greenish(Rgba c) {
    return c[1] > 128 && c[0] < 64 && c[2] < 64;
}
bool whitish(Rgba c) {
    return c[0] > 128 && c[1] > 128 && c[2] > 128;
}
// Takes ink of whatever colour, with a lower bar than the classes above so that softer edge rows
// count when heights are measured.
bool inked(Rgba c) {
    return c[0] > 96 || c[1] > 96 || c[2] > 96;
}

// Scans the full height of columns [x0, x1). Nothing checks the range, so callers must keep it
// within 0 and p.width.
int count(const Pixels& p, int x0, int x1, const PixelTest& test) {
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += test(RenderHarness::at(p, x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Rows [first, last] holding ink in columns [x0, x1); {-1, -1} when none.
std::pair<int, int> inkRows(const Pixels& p, int x0, int x1) {
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < p.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (inked(RenderHarness::at(p, x, y))) {
                // The first inked row fixes rows.first, while rows.second moves on with each later
                // one. One inked pixel settles a row, hence the break.
                rows.first = rows.first < 0 ? y : rows.first;
                rows.second = y;
                break;
            }
        }
    }
    return rows;
}

// Font size 20 matches the style the tests measure with, and wrapping is off so the markup stays
// on one line whatever its width. The component is returned so that a test can still set its
// colour before shoot.
ui::Text& label(RenderHarness& h, int width, int height, const std::string& markup) {
    auto& o = RenderHarness::box(h.canvas, "label",
                                 {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                 std::nullopt);
    auto& text = o.addComponent<ui::Text>();
    text.setText(markup);
    text.setFontSize(20);
    text.setWrap(false);
    return text;
}

TEST(RichTextDrawing, RunsKeepTheirOwnColours) {
    // Three equal words side by side: red run, green run, then the text's own colour.
    RenderHarness h(240, 32);
    label(h, 240, 32, "<color=#FF0000>MMM</color> <color=#00FF00>MMM</color> MMM");
    const Pixels p = h.shoot();
    TtfTextMeasurer measurer(*h.fonts);
    ui::TextStyle style;
    style.size = 20;
    const int word = static_cast<int>(measurer.measure("MMM", style, ui::kNoWrap).x);
    // Distance from the start of one word to the next, which is a word plus a space. If a word
    // were 50 wide and both together 105, the step would be 55 and the words would start at 0, 55
    // and 110.
    const int step = static_cast<int>(measurer.measure("MMM MMM", style, ui::kNoWrap).x) - word;
    struct Row {
        const char* what;
        bool red, green, white;
    };
    const Row rows[] = {
        {"first word", true, false, false},
        {"second word", false, true, false},
        {"third word", false, false, true},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.what);
        // One column is left out at both ends, since the widths were cut to whole pixels and a
        // neighbour's edge could otherwise be counted.
        const int x0 = i * step + 1, x1 = i * step + word - 1;
        const int red = count(p, x0, x1, reddish);
        const int green = count(p, x0, x1, greenish);
        const int white = count(p, x0, x1, whitish);
        EXPECT_EQ(red > 40, r.red) << red;
        EXPECT_EQ(green > 40, r.green) << green;
        EXPECT_EQ(white > 40, r.white) << white;
    }
}

TEST(RichTextDrawing, EscapedMarkupIsDrawnLiterally) {
    // An escaped colour tag from a chat line stays in the text's colour, tag characters and all.
    RenderHarness h(320, 32);
    ui::Text& text = label(h, 320, 32, ui::escapeRichText("<color=#FF0000>MMM</color>"));
    // With green as the text's own colour, a single reddish pixel would show that the escaped tag
    // had been applied.
    text.setColor(ui::Color::green());
    const Pixels p = h.shoot();
    EXPECT_EQ(count(p, 0, 320, reddish), 0);
    // Had the tags been taken as markup, three letters would be drawn, ending well before column
    // 200.
    EXPECT_GT(count(p, 200, 320, greenish), 20) << "the closing tag is drawn too";
}

// Code points the text's font lacks come from the chain: emoji from the colour face, in their
// own colours (not the text's) and at the line's size.
TEST(RichTextDrawing, EmojiComeFromTheColourFaceInTheirOwnColours) {
    RenderHarness h(240, 40);
    // The fallback chain has to be in place before the drawing and measuring below, as both work
    // from h.fonts.
    ASSERT_TRUE(h.fonts->addDefaultFallbacks()) << "fonts-noto-color-emoji";
    ui::Text& text = label(h, 240, 40, "M\U0001F600M");
    text.setColor(ui::Color::white());
    const Pixels p = h.shoot();
    TtfTextMeasurer measurer(*h.fonts);
    ui::TextStyle style;
    style.size = 20;
    const int m = static_cast<int>(measurer.measure("M", style, ui::kNoWrap).x);
    const int face = static_cast<int>(measurer.measure("\U0001F600", style, ui::kNoWrap).x);
    EXPECT_GT(face, 12) << "a picture as wide as the line is high";
    // A bitmap glyph left at its own size instead of being scaled to the line would go past this
    // bound.
    EXPECT_LT(face, 40);
    // The cap on blue keeps the white letters from being counted as yellow.
    const auto yellow = [](Rgba c) { return c[0] > 160 && c[1] > 110 && c[2] < 90; };
    EXPECT_GT(count(p, m, m + face, yellow), 30) << "the smiling face in yellow";
    EXPECT_EQ(count(p, 0, m, yellow), 0);
    EXPECT_GT(count(p, 0, m, whitish), 20) << "the letters in the text's colour";
}

TEST(RichTextDrawing, SizedRunsShareTheBaseline) {
    RenderHarness h(160, 64);
    label(h, 160, 64, "MM<size=40>MM</size>");
    const Pixels p = h.shoot();
    TtfTextMeasurer measurer(*h.fonts);
    ui::TextStyle style;
    style.size = 20;
    const int smallEnd = static_cast<int>(measurer.measure("MM", style, ui::kNoWrap).x);
    // Two columns on either side of the boundary are skipped, because a spilled edge of a big
    // glyph would raise the top row found for the small ones.
    const auto small = inkRows(p, 0, smallEnd - 2);
    const auto big = inkRows(p, smallEnd + 2, 160);
    ASSERT_GE(small.first, 0);
    ASSERT_GE(big.first, 0);
    const int smallHeight = small.second - small.first;
    const int bigHeight = big.second - big.first;
    // Twice the font size should give about twice the height; the factor 1.7 leaves room for
    // whole-row rounding. A small height of 14 asks for more than 14 * 17 / 10 = 23.
    EXPECT_GT(bigHeight, smallHeight * 17 / 10) << smallHeight << " vs " << bigHeight;
    // M has no part below the baseline, so its last inked row marks where the baseline lies.
    EXPECT_NEAR(big.second, small.second, 1) << "glyph bottoms sit on one baseline";
}

// Pictures named "set/name" as one red square each; anything else is missing.
class RedSquares final : public ui::SpriteSource {
  public:
    ui::SpritePtr sprite(std::string_view name) const override {
        if (name != "emoticon-1/emoticon-1_03") {
            return nullptr;
        }
        image::Image red{8, 8, {}};
        for (int i = 0; i < 64; ++i) {
            red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
        }
        return ImageTexture::sprite(std::make_shared<ImageTexture>("red", std::move(red)));
    }
};

// The first and last columns holding red pixels; {width, -1} when none.
std::pair<int, int> redColumns(const Pixels& p) {
    // These starting values lie beyond both ends, so the first hit replaces both. A second value
    // still at -1 tells callers that no red was found.
    std::pair<int, int> cols{p.width, -1};
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (reddish(RenderHarness::at(p, x, y))) {
                cols.first = std::min(cols.first, x);
                cols.second = std::max(cols.second, x);
            }
        }
    }
    return cols;
}

TEST(RichTextDrawing, EmoticonsAreDrawnInlineAtTheTextsSize) {
    const std::string emoticon = "<sprite=\"emoticon-1\" name=\"emoticon-1_03\">";
    const struct {
        const char* label;
        std::string markup;
        bool red;
        bool textAfter;  // white ink right of the picture
    } rows[] = {
        {"between words", "MM " + emoticon + " MM", true, true},
        {"a line of emoticons alone", emoticon + emoticon, true, false},
        {"a picture no pack holds", "MM <sprite=\"emoticon-9\" name=\"emoticon-9_99\"> MM", false,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        RenderHarness h(240, 32);
        RedSquares sprites;
        h.renderer->setSpriteSource(&sprites);
        label(h, 240, 32, row.markup);
        const Pixels p = h.shoot();
        const auto [first, last] = redColumns(p);
        if (!row.red) {
            EXPECT_EQ(last, -1);
        } else {
            const int squares = row.textAfter ? 1 : 2;
            // Both ends are inclusive, hence the + 1. One picture spans 20 columns, and two in a
            // row touch, so they span 40.
            EXPECT_NEAR(last - first + 1, 20 * squares, 2) << "a square of the text's size each";
            // Four fifths of the square must be solid red: 320 of 400 pixels for one picture, 640
            // of 800 for two. The rest allows for soft edges.
            EXPECT_GT(count(p, first, last + 1, reddish), 20 * 20 * squares * 8 / 10);
        }
        if (row.textAfter) {
            // With a picture, counting starts just past its last column. Without one last is -1,
            // and counting starts at the fixed column 60.
            EXPECT_GT(count(p, last > 0 ? last + 1 : 60, 240, whitish), 20)
                << "the text goes on after the picture";
        }
    }
}

TEST(RichTextMeasuring, SizesFollowTheMarkupWithTheFont) {
    auto fonts = FontLibrary::create();
    ASSERT_NE(fonts, nullptr);
    ASSERT_TRUE(fonts->addDefaultFonts());
    TtfTextMeasurer measurer(*fonts);
    ui::TextStyle small;
    small.size = 20;
    ui::TextStyle big = small;
    big.size = 40;
    const ui::Vec2 bigWord = measurer.measure("coins", big, ui::kNoWrap);
    const ui::Vec2 smallWord = measurer.measure("coins", small, ui::kNoWrap);

    const auto runs = [](const char* markup) { return ui::parseRichText(markup); };
    // The tag overrides the base size of 20, so the result must equal the plain word measured at
    // 40.
    const ui::Vec2 same = measurer.measureRuns(runs("<size=40>coins</size>"), small, ui::kNoWrap);
    EXPECT_FLOAT_EQ(same.x, bigWord.x);
    EXPECT_FLOAT_EQ(same.y, bigWord.y);

    const ui::Vec2 mixed =
        measurer.measureRuns(runs("coins <size=40>coins</size>"), small, ui::kNoWrap);
    // The space between the words adds width of its own, so the line is strictly wider than the
    // two words together.
    EXPECT_GT(mixed.x, smallWord.x + bigWord.x);
    EXPECT_FLOAT_EQ(mixed.y, bigWord.y) << "a line is as high as its largest size";

    // The limit has room for the big word but not for both, so the line breaks at the space and
    // the two line heights add up.
    const ui::Vec2 wrapped =
        measurer.measureRuns(runs("coins <size=40>coins</size>"), small, bigWord.x + 1);
    EXPECT_FLOAT_EQ(wrapped.y, smallWord.y + bigWord.y);

    const ui::Vec2 bold = measurer.measureRuns(runs("<b>coins</b>"), small, ui::kNoWrap);
    EXPECT_GT(bold.x, smallWord.x) << "bold glyphs are wider";
}

}  // namespace
}  // namespace quorva::render
