#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// A one-line text cut to a number of characters with "..." added; shows
// "..." when created. The text is the one on the component's own object.
class SubTextVO final : public ui::View<SubTextVO> {
  public:
    static constexpr int kNoLimit = -1;

    void onCreate() override;
    // Longer than limitCount characters (UTF-8 code points): the first
    // limitCount and "..."; kNoLimit keeps the text whole. Shown literally.
    void SetData(const std::string& msg, int limitCount);
    // The text SetData shows, before escaping.
    static std::string Cut(const std::string& msg, int limitCount);

    engine::Ref<ui::Text> TxtMessage;

  private:
    ui::Text* text();
};

}  // namespace quorva::common
