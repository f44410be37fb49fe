#pragma once

#include "platform/render/FontLibrary.h"
#include "platform/ui/TextMeasurer.h"

namespace quorva::render {

// Text sizes from the real fonts, broken into lines the way the renderer
// draws them. Install with ui::setDefaultTextMeasurer(&measurer).
class TtfTextMeasurer final : public ui::TextMeasurer {
  public:
    explicit TtfTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}
    ui::Vec2 measure(std::string_view text, const ui::TextStyle& style,
                     float wrapWidth) const override;
    ui::Vec2 measureRuns(const std::vector<ui::TextRun>& runs, const ui::TextStyle& base,
                         float wrapWidth) const override;
    std::uint64_t generation() const override { return fonts_.generation(); }

  private:
    FontLibrary& fonts_;
};

}  // namespace quorva::render
