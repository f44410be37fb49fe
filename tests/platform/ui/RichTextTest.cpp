/*
 * Checks a label's mark-up from raw text to measured size: which tags are stripped, how text
 * splits into styled runs, how escaping keeps text from acting as mark-up, and how large the
 * result is. The measurer gives glyphs of one size the same width, so the expected numbers can be
 * worked out by hand. The last test runs the same chain through a Text component.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace quorva::ui {
namespace {

// A tag disappears only if its name is known, its value can be read and, for a closing tag, a
// matching one is open; otherwise its characters stay visible. A sprite tag leaves no text, so the
// spaces on both sides remain as two in a row.
TEST(RichText, StripsKnownTagsAndKeepsEverythingElse) {
    struct Case {
        const char* markup;
        const char* visible;
    };
    const Case cases[] = {
        {"Wait <color=red>5</color> seconds", "Wait 5 seconds"},
        {"<b><i>both</i></b>", "both"},
        {"<size=30>big</size> <color=#FF000080>half red</color>", "big half red"},
        {"<color=\"Yellow\">quoted</color>", "quoted"},
        {"hi <sprite=\"emoticon-1\" name=\"emoticon-1_3\"> there", "hi  there"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"</b>unmatched", "</b>unmatched"},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
        {"<size=big>x", "<size=big>x"},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2", "1 < 2 && 3 > 2"},
        {"<b>open to the end", "open to the end"},
        {"<<b>x</b>", "<x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(stripRichText(c.markup), c.visible);
    }
}

TEST(RichText, RunsCarryNestedStyles) {
    // Splits into a, b, c, d and e. An opening tag adds to the styles already open, so d is bold,
    // green and size 20 at once; the three closing tags in a row make no empty run.
    const auto runs = parseRichText("a<b>b<color=#00FF00>c<size=20>d</size></color></b><i>e</i>");
    ASSERT_EQ(runs.size(), 5U);
    TextRun plain;
    plain.text = "a";
    EXPECT_EQ(runs[0], plain);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].color.has_value());
    EXPECT_EQ(runs[2].color, Color::green());
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].color, Color::green());
    EXPECT_TRUE(runs[4].italic);
    EXPECT_FALSE(runs[4].bold);

    const auto sprite = parseRichText("<sprite=\"emoticon-2\" name=\"emoticon-2_7\">");
    ASSERT_EQ(sprite.size(), 1U);
    EXPECT_EQ(sprite[0].spriteAsset, "emoticon-2");
    EXPECT_EQ(sprite[0].spriteName, "emoticon-2_7");
}

TEST(RichText, EscapedTextCannotInjectMarkup) {
    // Chat lines, names and room descriptions are shown inside mark-up made by the client.
    const char* hostile[] = {
        "<color=red>fake system notice</color>",
        "<size=1000>huge",
        "</color></b>closing the client's tags",
        "<sprite=\"emoticon-1\" name=\"x\">",
        "&lt;b&gt; already escaped",
        "plain & simple <3",
    };
    for (const char* text : hostile) {
        SCOPED_TRACE(text);
        const std::string shown = "<b>" + escapeRichText(text) + "</b>";
        const auto runs = parseRichText(shown);
        // A single run with the input's own text shows both that no tag inside was obeyed and that
        // the escaped characters were decoded again. Size 0 means no size tag applies.
        ASSERT_EQ(runs.size(), 1U);
        EXPECT_EQ(runs[0].text, text);
        EXPECT_TRUE(runs[0].bold);
        EXPECT_FALSE(runs[0].color.has_value());
        EXPECT_EQ(runs[0].size, 0);
    }
}

// Holds for text that already looks escaped only because the ampersand is escaped too: an escaped
// bracket in the input comes back as the same four characters, not as a bracket.
TEST(RichText, UnescapeIsTheExactInverseOfEscape) {
    const char* texts[] = {
        "",
        "plain",
        "<roomitem>{\"Description\":\"a<b & c>d\"}</roomitem>",
        "&lt;b&gt; already escaped",
        "&amp;amp; &&; &lt &gt;;",
        "</roomitem><roomitem>",
    };
    for (const char* text : texts) {
        EXPECT_EQ(unescapeRichText(escapeRichText(text)), text) << text;
    }
    struct Row {
        const char* escaped;
        const char* decoded;
    };
    const Row rows[] = {
        {"&lt;b&gt;", "<b>"},
        {"&amp;lt;", "&lt;"},                        // one pass: decoded text is not decoded again
        {"&quot;&#60;&nbsp;", "&quot;&#60;&nbsp;"},  // only the three entities escape makes
        {"&lt", "&lt"},
        {"a & b", "a & b"},
        {"<b>kept</b>", "<b>kept</b>"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(unescapeRichText(row.escaped), row.decoded) << row.escaped;
    }
}

TEST(FixedTextMeasurer, WrapsWordsAndBreaksLines) {
    const FixedTextMeasurer m(0.5F, 1.25F);
    TextStyle style;
    style.size = 20;  // 10 per glyph, 25 per line
    struct Case {
        const char* text;
        float width;
        Vec2 want;
    };
    // The limit is inclusive and a space at a break takes no width: "a b" is exactly 30 and fits,
    // so "a b c d" gives two lines of 30. A word over the limit is not split: 11 letters stay on
    // one line of 110.
    const Case cases[] = {
        {"", kNoWrap, {0, 0}},
        {"hello", kNoWrap, {50, 25}},
        {"hello world", kNoWrap, {110, 25}},
        {"hello world", 60, {50, 50}},
        {"a b c d", 30, {30, 50}},
        {"two\nlines", kNoWrap, {50, 50}},
        {"unbreakable", 30, {110, 25}},
        {"\xC3\xA9t\xC3\xA9", kNoWrap, {30, 25}},  // code points, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m.measure(c.text, style, c.width), c.want);
    }
}

TEST(FixedTextMeasurer, RunsMeasureInTheirOwnSizes) {
    const FixedTextMeasurer m(0.5F, 1.25F);
    TextStyle style;
    style.size = 20;  // 10 per glyph, 25 per line; size 40: 20 per glyph, 50 per line
    struct Case {
        const char* markup;
        float width;
        Vec2 want;
    };
    // A line is as high as its largest run, and an empty line takes the size in force there: 50 +
    // 25 + 25 = 100. In the third row "aa bb" needs 20 + 10 + 40 = 70, over 60, so it breaks into
    // lines of 25 and 50.
    const Case cases[] = {
        {"<size=40>ab</size>c", kNoWrap, {50, 50}},
        {"a\n<size=40>b</size>", kNoWrap, {20, 75}},
        {"aa <size=40>bb</size>", 60, {40, 75}},
        {"a<size=40>b</size> c", 30, {30, 75}},  // a word spanning runs wraps whole
        {"<size=40>a</size>\n\nb", kNoWrap, {20, 100}},
        {"<b>bold</b> plain", kNoWrap, {100, 25}},
        // An inline picture is a square of the run's size inside its word.
        {"a<sprite=\"e\" name=\"e_1\">b", kNoWrap, {40, 25}},
        {"aa <sprite=\"e\" name=\"e_1\">", 40, {20, 50}},
        {"a<sprite=\"e\" name=\"e_1\"> b", 40, {30, 50}},
        {"<size=40><sprite=\"e\" name=\"e_1\"></size>", kNoWrap, {40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(m.measureRuns(parseRichText(c.markup), style, c.width), c.want);
    }
}

TEST(TextPreferredSize, FollowsSizeMarkupButNotEscapedText) {
    const FixedTextMeasurer m(0.5F, 1.25F);
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& o = scene.createObject("Label");
    // Wider than the widest case, 110, so wrapping at the rectangle's width would change no
    // result.
    RectTransform::of(o).setSizeDelta({1000, 100});
    Text& text = o.addComponent<Text>();
    text.setMeasurer(&m);
    text.setFontSize(20);
    struct Case {
        std::string markup;
        Vec2 want;
    };
    // "Big" at size 40 is 3 x 20 and " news" is 5 x 10, together 110. The escaped tag is shown as
    // text: 10 glyphs of 10.
    const Case cases[] = {
        {"<size=40>Big</size> news", {110, 50}},
        {"<color=red>Big</color> news", {80, 25}},
        {escapeRichText("<size=40>x"), {100, 25}},
        {"Hi <sprite=\"e\" name=\"e_1\">", {50, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        text.setText(c.markup);
        EXPECT_FLOAT_EQ(text.preferredWidth(), c.want.x);
        EXPECT_FLOAT_EQ(text.preferredHeight(), c.want.y);
    }
    text.setRichText(false);
    text.setText("<size=40>x");
    EXPECT_FLOAT_EQ(text.preferredHeight(), 25) << "mark-up off: tags are plain text";
}

}  // namespace
}  // namespace quorva::ui
