#pragma once

#include "platform/ioc/EventKey.h"
#include "protocol/videochat/VideoChatItems.h"

namespace quorva::videochat {

// The module's own event names. Only START_VIEW and Show_Gift_To_Singer are
// dispatched; the other four are kept for the screens that may name them.
struct VideoChatEvent {
    static constexpr ioc::Key<> START_VIEW{"start_view"};
    static constexpr ioc::Key<> WEBCAM_START{"webcam_start"};
    static constexpr ioc::Key<> WEBCAM_STOP{"webcam_stop"};
    static constexpr ioc::Key<> WEBCAM_UPDATE{"webcam_update"};
    static constexpr ioc::Key<> RAISE_DROP_HAND{"raise_drop_hand"};
    static constexpr ioc::Key<protocol::videochat::VideoChatGiftItem> Show_Gift_To_Singer{
        "Show_Gift_To_Singer"};
};

}  // namespace quorva::videochat
