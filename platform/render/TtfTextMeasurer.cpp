/*
 * Answers size queries by running the real layout and keeping just its width and height: plain
 * text goes through layoutText, styled runs through ui::layoutRuns, both measured by a FontMetrics
 * built for the call.
 */
#include "platform/render/TtfTextMeasurer.h"

#include "platform/render/TextLayout.h"

namespace quorva::render {

ui::Vec2 TtfTextMeasurer::measure(std::string_view text, const ui::TextStyle& style,
                                  float wrapWidth) const {
    const TextBlock block = layoutText(FontMetrics(fonts_), style, text, wrapWidth);
    return {block.width, block.height};
}

ui::Vec2 TtfTextMeasurer::measureRuns(const std::vector<ui::TextRun>& runs,
                                      const ui::TextStyle& base, float wrapWidth) const {
    const ui::RunBlock block = ui::layoutRuns(runs, base, wrapWidth, FontMetrics(fonts_));
    return {block.width, block.height};
}

}  // namespace quorva::render
