#include "platform/ui/TextMeasurer.h"

#include <algorithm>
#include <vector>

namespace quorva::ui {
namespace {

std::size_t codePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

const TextMeasurer* gMeasurer = nullptr;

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
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        // Greedy word wrap of one paragraph.
        float line = 0;
        bool lineHasWord = false;
        int paragraphLines = 1;
        std::size_t pos = 0;
        while (pos <= paragraph.size()) {
            const std::size_t wordEnd = std::min(paragraph.find(' ', pos), paragraph.size());
            const float word =
                glyph * static_cast<float>(codePoints(paragraph.substr(pos, wordEnd - pos)));
            const float withWord = lineHasWord ? line + space + word : word;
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

const TextMeasurer& defaultTextMeasurer() {
    static const FixedTextMeasurer fixed;
    return gMeasurer != nullptr ? *gMeasurer : fixed;
}

void setDefaultTextMeasurer(const TextMeasurer* measurer) {
    gMeasurer = measurer;
}

}  // namespace quorva::ui
