#pragma once

#include <string_view>

#include "common/context/ModuleContextView.h"
#include "videochat/VideoChatContext.h"

namespace quorva::videochat {

// The scene component of a video chat room; it makes the room's context.
class VideoChatContextView : public common::ModuleContextViewOf<VideoChatContext> {
  public:
    static constexpr std::string_view SCRIPT_NAME =
        "Assets.Quorva.VideoChatModule.VideoChatContextView";
};

}  // namespace quorva::videochat
