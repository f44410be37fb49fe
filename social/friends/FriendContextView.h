#pragma once

#include "common/context/ModuleContextView.h"
#include "social/friends/FriendContext.h"

namespace quorva::social {

// The owning component "Assets.Quorva.FriendModule.FriendContextView"; each
// frame it gives the machine the clock's time for its reply waits.
class FriendContextView : public common::ModuleContextViewOf<FriendContext> {
  public:
    static constexpr const char* SCRIPT_NAME = "Assets.Quorva.FriendModule.FriendContextView";

    void onUpdate() override;
};

}  // namespace quorva::social
