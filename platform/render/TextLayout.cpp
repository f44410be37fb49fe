/*
 * Breaks text into measured lines for drawing and sizing. Both layoutText overloads return an
 * empty block when there is no font; otherwise they hand layoutWith a width function and a line
 * height. layoutWith cuts the text at newlines and passes each paragraph to wrapParagraph, which
 * appends finished lines to the block. One overload measures with a single TTF_Font, the other
 * adds up the spans that FontMetrics gets from the FontLibrary.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/FontLibrary.h"

namespace quorva::render {
namespace {

using WidthOf = std::function<int(const std::string&)>;

// Empty text and text that SDL_ttf fails to measure both count as 0 wide, so a failed measurement
// does not stop the layout.
int widthIn(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Greedy wrap: words join the current line until the next one would pass wrapWidth. With words 20
// wide, spaces 5 and wrapWidth 50, "aa bb cc" gives "aa bb" (45), since adding "cc" makes 70, and
// then "cc".
void wrapParagraph(const WidthOf& widthOf, std::string_view paragraph, float wrapWidth,
                   std::vector<TextLine>& out) {
    std::string line;
    std::size_t pos = 0;
    bool placed = false;
    // The bound includes paragraph.size(), so an empty paragraph runs once and yields one empty
    // line.
    while (pos <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) {
            space = paragraph.size();
        }
        const std::string word(paragraph.substr(pos, space - pos));
        std::string candidate = line.empty() && !placed ? word : line + " " + word;
        // `placed` exempts the first word from the test; otherwise a word that is too wide would
        // push an empty line ahead of itself.
        if (placed && static_cast<float>(widthOf(candidate)) > wrapWidth) {
            out.push_back({line, widthOf(line)});
            candidate = word;
        }
        line = std::move(candidate);
        placed = true;
        pos = space + 1;
    }
    out.push_back({line, widthOf(line)});
}

TextBlock layoutWith(const WidthOf& widthOf, float lineHeight, std::string_view text,
                     float wrapWidth) {
    TextBlock block;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        wrapParagraph(widthOf, paragraph, wrapWidth, block.lines);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    block.lineHeight = lineHeight;
    for (const auto& line : block.lines) {
        block.width = std::max(block.width, static_cast<float>(line.width));
    }
    block.height = block.lineHeight * static_cast<float>(block.lines.size());
    // Empty text still holds one line, so it is one line high but 0 wide.
    if (text.empty()) {
        block.width = 0;
    }
    return block;
}

}  // namespace

TTF_Font* FontMetrics::font(const ui::TextStyle& style) const {
    const bool bold =
        style.style == ui::FontStyle::Bold || style.style == ui::FontStyle::BoldItalic;
    const bool italic =
        style.style == ui::FontStyle::Italic || style.style == ui::FontStyle::BoldItalic;
    return fonts_.font(style.font, bold, italic, style.size);
}

std::vector<FontSpan> FontMetrics::spans(std::string_view text, const ui::TextStyle& style) const {
    // These flags must match those in font(), so that a style's widths and its line height ask for
    // the same face.
    const bool bold =
        style.style == ui::FontStyle::Bold || style.style == ui::FontStyle::BoldItalic;
    const bool italic =
        style.style == ui::FontStyle::Italic || style.style == ui::FontStyle::BoldItalic;
    return fonts_.spans(style.font, bold, italic, style.size, text);
}

float FontMetrics::width(std::string_view text, const ui::TextStyle& style) const {
    float sum = 0;
    for (const FontSpan& span : spans(text, style)) {
        sum += FontLibrary::width(span);
    }
    return sum;
}

float FontMetrics::lineHeight(const ui::TextStyle& style) const {
    TTF_Font* f = font(style);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) * style.lineSpacing : 0;
}

TextBlock layoutText(TTF_Font* font, std::string_view text, float wrapWidth, float lineSpacing) {
    if (!font) {
        return {};
    }
    return layoutWith([font](const std::string& t) { return widthIn(font, t); },
                      static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing, text, wrapWidth);
}

TextBlock layoutText(const FontMetrics& metrics, const ui::TextStyle& style, std::string_view text,
                     float wrapWidth) {
    if (!metrics.font(style)) {
        return {};
    }
    return layoutWith(
        [&](const std::string& t) {
            // The float sum is rounded once per string, 10.4 to 10 and 10.6 to 11, as TextLine
            // keeps whole numbers.
            return static_cast<int>(std::lround(metrics.width(t, style)));
        },
        metrics.lineHeight(style), text, wrapWidth);
}

}  // namespace quorva::render
