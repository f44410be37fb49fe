/*
 * Estimates text sizes by giving each code point the same advance, and holds the measurer used by
 * default. measure wraps plain text itself, while measureRuns passes runs to layoutRuns with
 * metrics built from the same advance and line height.
 */
#include "platform/ui/TextMeasurer.h"

#include <algorithm>
#include <vector>

#include "platform/ui/RunLayout.h"

namespace quorva::ui {
namespace {

std::size_t codePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Not owned: a measurer set here must outlive its use, or be replaced first.
const TextMeasurer* gMeasurer = nullptr;

// Offers layoutRuns the width formula that measure uses: with advance 0.5 and size 20, 'abc' is 30
// wide.
class FixedRunMetrics final : public RunMetrics {
  public:
    FixedRunMetrics(float advance, float lineHeight) : advance_(advance), lineHeight_(lineHeight) {}
    float width(std::string_view text, const TextStyle& style) const override {
        return advance_ * static_cast<float>(style.size) * static_cast<float>(codePoints(text));
    }
    float lineHeight(const TextStyle& style) const override {
        return lineHeight_ * static_cast<float>(style.size) * style.lineSpacing;
    }

  private:
    float advance_;
    float lineHeight_;
};

}  // namespace

Vec2 FixedTextMeasurer::measure(std::string_view text, const TextStyle& style,
                                float wrapWidth) const {
    if (text.empty()) {
        return {};
    }
    const float glyph = advance_ * static_cast<float>(style.size);
    const float space = glyph;
    int lines = 0;
    float widest = 0;
    std::size_t start = 0;
    // The test includes the end, so text ending in a newline gets one more, empty paragraph: 'a\n'
    // counts as two lines.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        // Greedy word wrap of one paragraph.
        float line = 0;
        bool lineHasWord = false;
        int paragraphLines = 1;
        std::size_t pos = 0;
        // Likewise, a trailing space yields an empty last word and still adds its width.
        while (pos <= paragraph.size()) {
            const std::size_t wordEnd = std::min(paragraph.find(' ', pos), paragraph.size());
            const float word =
                glyph * static_cast<float>(codePoints(paragraph.substr(pos, wordEnd - pos)));
            const float withWord = lineHasWord ? line + space + word : word;
            // With glyph 10 and wrap width 50, 'ab cd' is exactly 50 and stays together; 'ef'
            // would make it 80 and starts a second line. The first word on a line is never broken,
            // so a long one can exceed wrapWidth.
            if (lineHasWord && withWord > wrapWidth) {
                widest = std::max(widest, line);
                ++paragraphLines;
                line = word;
            } else {
                line = withWord;
            }
            lineHasWord = true;
            pos = wordEnd + 1;
        }
        widest = std::max(widest, line);
        lines += paragraphLines;
        start = end + 1;
    }
    const float height = lineHeight_ * static_cast<float>(style.size) * style.lineSpacing;
    return {widest, height * static_cast<float>(lines)};
}

// Measures the joined text in the base style alone; a measurer that lays out runs one by one
// overrides this.
Vec2 TextMeasurer::measureRuns(const std::vector<TextRun>& runs, const TextStyle& base,
                               float wrapWidth) const {
    std::string text;
    for (const TextRun& r : runs) {
        text += r.text;
    }
    return measure(text, base, wrapWidth);
}

Vec2 FixedTextMeasurer::measureRuns(const std::vector<TextRun>& runs, const TextStyle& base,
                                    float wrapWidth) const {
    if (runs.empty()) {
        return {};
    }
    const RunBlock block =
        layoutRuns(runs, base, wrapWidth, FixedRunMetrics(advance_, lineHeight_));
    return {block.width, block.height};
}

const TextMeasurer& defaultTextMeasurer() {
    // Made on first use and kept until the program ends, so the returned reference stays valid.
    // Setting a null measurer brings it back.
    static const FixedTextMeasurer fixed;
    return gMeasurer != nullptr ? *gMeasurer : fixed;
}

void setDefaultTextMeasurer(const TextMeasurer* measurer) {
    gMeasurer = measurer;
}

}  // namespace quorva::ui
