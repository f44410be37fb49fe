/*
 * Checks line breaking, text measurement, font lookup and the choice of face per character against
 * real fonts loaded through SDL_ttf. The fixture builds a new font library for each test,
 * registers the default fonts and keeps one regular face of size 20, which the tests pass to
 * layoutText or compare with other lookups. The default fonts have to be found on the machine,
 * otherwise the set-up assertions fail and the test body does not run.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <limits>

#include "platform/render/FontLibrary.h"

namespace quorva::render {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fonts_ = FontLibrary::create();
        ASSERT_NE(fonts_, nullptr);
        ASSERT_TRUE(fonts_->addDefaultFonts());
        font_ = fonts_->font("DejaVuSans", false, false, 20);
        ASSERT_NE(font_, nullptr);
    }
    int width(const char* text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font_, text, &w, &h);
        return w;
    }
    std::unique_ptr<FontLibrary> fonts_;
    TTF_Font* font_ = nullptr;
};

TEST_F(TextLayoutTest, BreaksAtNewlinesAndWords) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* text;
        // A negative wrap cannot be written as a number here because it depends on the loaded
        // face, so the loop measures it.
        float wrap;  // < 0: the width of "alpha beta"
        std::vector<std::string> lines;
    };
    // The first row lets a line fill the limit exactly: "alpha beta" fits its own width, and the
    // space at the break belongs to neither line. In the fourth row a word wider than 10 stays
    // whole on its own line instead of being split. Empty text still gives one empty line.
    const Row rows[] = {
        {"alpha beta gamma", -1, {"alpha beta", "gamma"}},
        {"alpha beta gamma", inf, {"alpha beta gamma"}},
        {"alpha\nbeta gamma", inf, {"alpha", "beta gamma"}},
        {"unbreakable alpha", 10, {"unbreakable", "alpha"}},
        {"", inf, {""}},
    };
    for (const auto& row : rows) {
        const float wrap = row.wrap < 0 ? static_cast<float>(width("alpha beta")) : row.wrap;
        const TextBlock block = layoutText(font_, row.text, wrap);
        std::vector<std::string> lines;
        for (const auto& line : block.lines) {
            lines.push_back(line.text);
            // Only the measured row can promise this bound, since the row with a wrap of 10 holds
            // words wider than its limit.
            if (row.wrap < 0) {
                EXPECT_LE(line.width, wrap) << line.text;
            }
        }
        EXPECT_EQ(lines, row.lines) << row.text;
        EXPECT_FLOAT_EQ(block.height, block.lineHeight * static_cast<float>(row.lines.size()));
    }
}

TEST_F(TextLayoutTest, SizesFollowFontAndSpacing) {
    TTF_Font* big = fonts_->font("DejaVuSans", false, false, 40);
    const TextBlock small = layoutText(font_, "Lobby", 1000);
    const TextBlock large = layoutText(big, "Lobby", 1000);
    // Going from size 20 to 40 should roughly double both measures. The factor 1.5 leaves room for
    // hinting and for rounding to whole pixels.
    EXPECT_GT(large.width, small.width * 1.5f);
    EXPECT_GT(large.lineHeight, small.lineHeight * 1.5f);
    const TextBlock spaced = layoutText(font_, "Lobby", 1000, 2.0f);
    EXPECT_FLOAT_EQ(spaced.lineHeight, small.lineHeight * 2.0f);
}

TEST_F(TextLayoutTest, UnknownFamilyFallsBackAndStylesResolve) {
    // Comparing pointers shows that the fallback is the very face the fixture already holds, not a
    // second copy of it.
    EXPECT_EQ(fonts_->font("NoSuchFamily", false, false, 20), font_);
    TTF_Font* bold = fonts_->font("DejaVuSans", true, false, 20);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(bold, font_);
    EXPECT_GT(layoutText(bold, "Lobby", 1000).width, layoutText(font_, "Lobby", 1000).width);
    EXPECT_FALSE(fonts_->addFile("Missing", false, false, "/no/such/font.ttf"));
    // A null font gives a block without lines, unlike empty text in a real font, which gives one.
    EXPECT_EQ(layoutText(nullptr, "x", 10).lines.size(), 0u);
}

// The chain: the family's font for what it has, the colour face for emoji (pictographs, and
// symbols asking for emoji presentation with U+FE0F, which is not drawn by a face without it).
TEST_F(TextLayoutTest, TextIsCutAlongTheFontChain) {
    // Registered here and not in SetUp, so a machine without the emoji face fails this test alone.
    ASSERT_TRUE(fonts_->addDefaultFallbacks()) << "fonts-noto-color-emoji";
    struct Row {
        const char* text;
        std::vector<std::string> pieces;  // "text" in the family's font, "*text" in colour
    };
    // Neighbours that share a face stay in one piece, so the two dice make one span, while "ab",
    // the face and "c" make three. U+FE0F sends the heart to the colour face and is then left out
    // of the piece.
    const Row rows[] = {
        {"Tiến lên", {"Tiến lên"}},
        {"ab\U0001F600c", {"ab", "*\U0001F600", "c"}},
        {"\U0001F3B2\U0001F3B2 go", {"*\U0001F3B2\U0001F3B2", " go"}},
        {"love \u2764\uFE0F", {"love ", "*\u2764"}},
        {"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<std::string> pieces;
        for (const FontSpan& span : fonts_->spans("DejaVuSans", false, false, 20, row.text)) {
            pieces.push_back((span.colour ? "*" : "") + std::string(span.text));
            if (span.colour) {
                EXPECT_LT(span.scale, 1.0F) << "its pictures shrink to the line";
            }
        }
        EXPECT_EQ(pieces, row.pieces);
    }
}

}  // namespace
}  // namespace quorva::render
