#pragma once

#include "common/context/MediatedView.h"

namespace quorva::social {

// The friends window's intro panel: its content is all in the template.
class MobileFriendIntroView : public common::CloneableView<MobileFriendIntroView> {
  public:
    void Init() {}
};

}  // namespace quorva::social
