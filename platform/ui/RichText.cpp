/*
 * Turns mark-up into a flat list of styled runs in one left-to-right scan, and holds the escaping
 * helpers that go with it. Parser::run collects plain characters in text_. A handler that accepts
 * its tag calls flush() to close that text under the style in force, and changes style_ after
 * that. A handler that refuses its tag changes nothing, so the scan keeps the '<' as text and goes
 * on behind it. stripRichText is built on the parser, while unescapeRichText shares just the
 * entity table.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace quorva::ui {
namespace {

// Read by both the parser and unescapeRichText. escapeRichText spells out the same pairs in its
// switch, so a new entity has to go into both places.
constexpr std::array<std::pair<std::string_view, char>, 3> kEntities{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};

// The tags open at the scan position. Bold and italic are depth counters, so two nested bold tags
// need two closing ones. Sizes and colors are stacks: after size=20, size=30 and one /size, the
// text is back at 20.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<int> sizes;
    std::vector<Color> colors;
};

// Strips one pair of matching quotes. The length check keeps a lone quote character whole, and a
// mismatched pair stays in the value.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<int> parseSize(std::string_view v) {
    v = unquote(v);
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must fill the whole value and lie in 1 to 1000. 24 passes, quoted or not, while
    // 24px stops at the p and an empty value makes from_chars report an error.
    if (ec != std::errc{} || end != v.data() + v.size() || n <= 0 || n > 1000) {
        return std::nullopt;
    }
    return n;
}

// run() does not reset style_, so each input needs a fresh Parser, as parseRichText gives it.
class Parser {
  public:
    std::vector<TextRun> run(std::string_view in) {
        std::size_t i = 0;
        while (i < in.size()) {
            const char c = in[i];
            if (c == '<') {
                const std::size_t close = in.find('>', i + 1);
                const std::size_t nextOpen = in.find('<', i + 1);
                // Another '<' before the next '>' means this one cannot start a tag, so it becomes
                // text and the scan reaches the later one by itself. With no further '<', nextOpen
                // is npos, the largest value, and the comparison holds.
                if (close != std::string_view::npos && close < nextOpen &&
                    tag(in.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            } else if (c == '&') {
                if (const std::size_t used = entity(in.substr(i)); used > 0) {
                    // Stepping past the whole entity keeps the decoded character from being
                    // scanned again, so an escaped '<' cannot open a tag.
                    i += used;
                    continue;
                }
            }
            text_ += c;
            ++i;
        }
        // Text after the last tag has no handler to flush it. Tags still open hold to the end of
        // the input.
        flush();
        return std::move(runs_);
    }

  private:
    // Must run before style_ changes, since the run takes its look from current(). Empty text
    // gives no run, so neighbouring tags leave no blank runs between them.
    void flush() {
        if (text_.empty()) {
            return;
        }
        TextRun r = current();
        r.text = std::move(text_);
        // A moved-from string has an unspecified value, so it is cleared before more text is
        // added.
        text_.clear();
        runs_.push_back(std::move(r));
    }

    TextRun current() const {
        TextRun r;
        r.bold = style_.bold > 0;
        r.italic = style_.italic > 0;
        r.size = style_.sizes.empty() ? 0 : style_.sizes.back();
        if (!style_.colors.empty()) {
            r.color = style_.colors.back();
        }
        return r;
    }

    std::size_t entity(std::string_view at) {
        for (const auto& [name, ch] : kEntities) {
            if (at.substr(0, name.size()) == name) {
                text_ += ch;
                return name.size();
            }
        }
        return 0;
    }

    // Applies one tag; false when it is not a known, well-formed tag.
    bool tag(std::string_view body) {
        using Handler = bool (Parser::*)(std::string_view);
        static constexpr std::array<std::pair<std::string_view, Handler>, 9> kTags{{
            {"b", &Parser::openBold},
            {"/b", &Parser::closeBold},
            {"i", &Parser::openItalic},
            {"/i", &Parser::closeItalic},
            {"size", &Parser::openSize},
            {"/size", &Parser::closeSize},
            {"color", &Parser::openColor},
            {"/color", &Parser::closeColor},
            {"sprite", &Parser::sprite},
        }};
        // Splitting at the first '=' keeps a sprite's later name= inside the value. Names match
        // exactly, so "B" finds no entry and stays literal, while "b=" has an empty value and
        // works like "b".
        const std::size_t eq = body.find('=');
        const std::string_view name = body.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
        for (const auto& [tagName, handler] : kTags) {
            if (tagName == name) {
                return (this->*handler)(value);
            }
        }
        return false;
    }

    bool openBold(std::string_view v) { return push(v, style_.bold); }
    bool openItalic(std::string_view v) { return push(v, style_.italic); }
    bool closeBold(std::string_view v) { return pop(v, style_.bold); }
    bool closeItalic(std::string_view v) { return pop(v, style_.italic); }

    // The value check comes before flush(), as in the other handlers, because a refused tag must
    // not split the text around it.
    bool push(std::string_view v, int& depth) {
        if (!v.empty()) {
            return false;
        }
        flush();
        ++depth;
        return true;
    }
    bool pop(std::string_view v, int& depth) {
        // A closing tag with nothing open is refused, so the depth cannot fall below zero.
        if (!v.empty() || depth == 0) {
            return false;
        }
        flush();
        --depth;
        return true;
    }

    bool openSize(std::string_view v) {
        const auto n = parseSize(v);
        if (!n) {
            return false;
        }
        flush();
        style_.sizes.push_back(*n);
        return true;
    }
    bool closeSize(std::string_view v) { return popStack(v, style_.sizes); }

    bool openColor(std::string_view v) {
        const auto c = parseColor(unquote(v));
        if (!c) {
            return false;
        }
        flush();
        style_.colors.push_back(*c);
        return true;
    }
    bool closeColor(std::string_view v) { return popStack(v, style_.colors); }

    // Each kind of tag has its own stack, so tags may close out of order: closing a size leaves an
    // open color in force.
    template <class T>
    bool popStack(std::string_view v, std::vector<T>& stack) {
        if (!v.empty() || stack.empty()) {
            return false;
        }
        flush();
        stack.pop_back();
        return true;
    }

    // sprite="asset" name="name" | sprite=N
    bool sprite(std::string_view v) {
        std::string_view asset = v;
        std::string_view name;
        // The value "ui" name="coin" splits into ui and coin, with 6 being the length of the
        // separator. Without that part the sprite name stays empty.
        if (const std::size_t sep = v.find(" name="); sep != std::string_view::npos) {
            asset = v.substr(0, sep);
            name = unquote(v.substr(sep + 6));
        }
        asset = unquote(asset);
        // A quote or space left after unquoting means broken quoting or an extra attribute: "a"
        // x="b" loses just its outer quotes, and the inner ones get it refused.
        if (asset.empty() || asset.find_first_of("\" ") != std::string_view::npos ||
            name.find('"') != std::string_view::npos) {
            return false;
        }
        // The text so far goes out first, so the sprite keeps its place in the sequence.
        flush();
        TextRun r = current();
        r.spriteAsset = std::string(asset);
        r.spriteName = std::string(name);
        runs_.push_back(std::move(r));
        return true;
    }

    Style style_;
    std::string text_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> parseRichText(std::string_view markup) {
    return Parser{}.run(markup);
}

std::string stripRichText(std::string_view markup) {
    std::string out;
    for (const TextRun& r : parseRichText(markup)) {
        out += r.text;
    }
    return out;
}

// Escaping '&' too is what makes this reversible: text that already reads &lt; becomes &amp;lt;
// and decodes back to &lt; instead of '<'.
std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string unescapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool decoded = false;
        if (text[i] == '&') {
            for (const auto& [name, ch] : kEntities) {
                // substr clips at the end of the text, so a cut-off entity such as &am fails to
                // match and is copied as it stands.
                if (text.substr(i, name.size()) == name) {
                    out += ch;
                    i += name.size();
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace quorva::ui
