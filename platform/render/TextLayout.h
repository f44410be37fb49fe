#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace quorva::render {

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float lineHeight = 0;  // distance between baselines, with the spacing
    float width = 0;       // widest line
    float height = 0;      // lines × line height
};

// Breaks UTF-8 text into lines: at '\n', and at spaces so that no line is
// wider than `wrapWidth` (a word wider than that gets a line of its own).
// An infinite width wraps at '\n' only.
TextBlock layoutText(TTF_Font* font, std::string_view text, float wrapWidth,
                     float lineSpacing = 1.0f);

}  // namespace quorva::render
