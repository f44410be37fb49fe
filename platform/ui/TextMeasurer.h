#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

namespace quorva::ui {

struct TextRun;

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct TextStyle {
    std::string font;
    int size = 14;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1;
};

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// Measures plain text (no mark-up): the size it takes when wrapped at words to `wrapWidth`.
// Lines also break at '\n'. The drawing layer gives the implementation with real font metrics.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) const = 0;
    // Styled runs (sizes and weights may differ per run), wrapped the same way. By default their
    // text is measured in the base style.
    virtual Vec2 measureRuns(const std::vector<TextRun>& runs, const TextStyle& base,
                             float wrapWidth) const;
    // Changes whenever the same text could measure differently (fonts added or replaced), so
    // measures kept by texts are made again.
    virtual std::uint64_t generation() const { return 0; }
};

// Deterministic metrics for headless runs: every code point advances `advance` x font size,
// every line is `lineHeight` x font size x line spacing high; words wrap greedily, a word wider
// than the width takes a line of its own.
class FixedTextMeasurer final : public TextMeasurer {
  public:
    explicit FixedTextMeasurer(float advance = 0.5F, float lineHeight = 1.25F)
        : advance_(advance), lineHeight_(lineHeight) {}
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) const override;
    // Each run with its own size; lines as high as their largest size.
    Vec2 measureRuns(const std::vector<TextRun>& runs, const TextStyle& base,
                     float wrapWidth) const override;

  private:
    float advance_;
    float lineHeight_;
};

// The measurer used by texts that were given none; starts as a FixedTextMeasurer.
const TextMeasurer& defaultTextMeasurer();
// Replaces the default (the drawing layer installs the real one); nullptr restores the fixed one.
// The measurer must outlive its use.
void setDefaultTextMeasurer(const TextMeasurer* measurer);

}  // namespace quorva::ui
