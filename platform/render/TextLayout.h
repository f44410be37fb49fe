#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/ui/RunLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace quorva::render {

// Run metrics from the real fonts (sizes in pixels).
class FontMetrics final : public ui::RunMetrics {
  public:
    explicit FontMetrics(FontLibrary& fonts) : fonts_(fonts) {}
    // The font a style is drawn with; null when there is none.
    TTF_Font* font(const ui::TextStyle& style) const;
    // The text in the style cut along the font chain (FontLibrary::spans).
    std::vector<FontSpan> spans(std::string_view text, const ui::TextStyle& style) const;
    float width(std::string_view text, const ui::TextStyle& style) const override;
    float lineHeight(const ui::TextStyle& style) const override;

  private:
    FontLibrary& fonts_;
};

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
// The same in a style, widths measured along the font chain.
TextBlock layoutText(const FontMetrics& metrics, const ui::TextStyle& style, std::string_view text,
                     float wrapWidth);

}  // namespace quorva::render
