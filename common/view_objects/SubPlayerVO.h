#pragma once

#include <string>

#include "common/view_objects/AvatarBorderVO.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {

// A player badge of the gift panels: the name and the avatar picture (the
// built-in default avatar for an empty address). The frame is set by the
// caller through BorderVO.
class SubPlayerVO final : public ui::View<SubPlayerVO> {
  public:
    SubPlayerVO() = default;
    // A copy takes the references, not the load under way.

    void SetData(const std::string& avatarKey, const std::string& name);

    engine::Ref<ui::Image> ImgAvatar;
    engine::Ref<AvatarBorderVO> BorderVO;
    engine::Ref<ui::Text> TxtUserName;

  private:
    engine::NotCopied<engine::RoutineHandle> load_;
};

}  // namespace quorva::common
