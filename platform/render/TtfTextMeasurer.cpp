#include "platform/render/TtfTextMeasurer.h"

#include "platform/render/TextLayout.h"

namespace quorva::render {

ui::Vec2 TtfTextMeasurer::measure(std::string_view text, const ui::TextStyle& style,
                                  float wrapWidth) const {
    const bool bold =
        style.style == ui::FontStyle::Bold || style.style == ui::FontStyle::BoldItalic;
    const bool italic =
        style.style == ui::FontStyle::Italic || style.style == ui::FontStyle::BoldItalic;
    const TextBlock block = layoutText(fonts_.font(style.font, bold, italic, style.size), text,
                                       wrapWidth, style.lineSpacing);
    return {block.width, block.height};
}

}  // namespace quorva::render
