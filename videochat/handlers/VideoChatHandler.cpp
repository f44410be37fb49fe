/*
 * Gives the room's handlers their shared tools: requests that carry the room id, message boxes and
 * toasts, checked decoding, and the watch on the entry answer. The watch lives in the shared
 * `road`: watchAnswer starts it, answered stops it, and both leaveRoom and a timeout end in the
 * same leave steps. `road` and the context view are optional; without either, requests still go
 * out but no time limit runs.
 */
#include "videochat/handlers/VideoChatHandler.h"

#include "common/context/EventNames.h"
#include "common/context/IModuleContextView.h"
#include "common/format/MessageMarkup.h"
#include "common/views/ViewModel.h"
#include "platform/engine/Component.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::videochat {
namespace {

constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;

// Shared by leaveRoom and the timeout. The context is destroyed last, after the waiting screen is
// removed and the message is dispatched.
void leave(ioc::EventDispatcher& dispatcher, const std::string& serverText) {
    dispatcher.dispatch(common::PrefabEvent::REMOVE,
                        std::string(common::GameViewModel::WaitingPrefab));
    dispatcher.dispatch(common::MessageEvent::MESSAGE,
                        common::MessageMarkup::Message(
                            serverText.empty() ? VideoChatHandler::NO_ANSWER : serverText));
    dispatcher.dispatch(common::QRContextEvent::DESTROY);
}

// Runs on the context's component, so it ends with the room.
engine::Routine watchRoutine(std::weak_ptr<ioc::EventDispatcher> dispatcher,
                             std::weak_ptr<VideoChatStatusRoad> road) {
    co_await engine::waitRealSeconds(VideoChatStatusRoad::ANSWER_SECONDS);
    // Weak pointers are locked after the wait, so a pending watch keeps neither the dispatcher nor
    // the road alive. If either is gone, or the answer came, nothing happens.
    const auto d = dispatcher.lock();
    const auto r = road.lock();
    if (d && r && !r->answered) {
        log::info("VideoChatHandler:: the room did not answer in time");
        r->answered = true;
        leave(*d, {});
    }
}

}  // namespace

// Logs on each call that finds an error, so a handler calls it once, after its last read. The text
// is that of the first failed key; later failures are not recorded.
bool VideoChatDecode::dropped() const {
    if (error_.empty()) {
        return false;
    }
    log::error(std::string(handler_) + ":: dropped a malformed message: " + error_);
    return true;
}

std::string userText(const json::Text& name, const json::Text& key) {
    return log::playerForLog(name.value_or(std::string()), key.value_or(std::string()));
}

std::int32_t clampStartTime(std::int64_t seconds, std::string_view handler) {
    // Compared in 64 bits before narrowing, so a huge value cannot wrap into a valid one. For
    // example, -5 becomes 0 and 90000 becomes 86400, while 86400 itself passes without a warning.
    if (seconds >= 0 && seconds <= DAY_SECONDS) {
        return static_cast<std::int32_t>(seconds);
    }
    const std::int64_t held = seconds < 0 ? 0 : DAY_SECONDS;
    log::warning(std::string(handler) + ":: start time " + std::to_string(seconds) + " held to " +
                 std::to_string(held));
    return static_cast<std::int32_t>(held);
}

protocol::RequestBuilder VideoChatHandler::videoChatRequest(
    protocol::VideoChatOperationCode code) const {
    return protocol::videochat::videoChatRequest(code, common::roomIdOf(roomItem));
}

protocol::RequestBuilder VideoChatHandler::videoChatRequest(
    protocol::RoomOperationCode code) const {
    return protocol::videochat::videoChatRequest(code, common::roomIdOf(roomItem));
}

void VideoChatHandler::showWaiting() const {
    dispatcher().dispatch(common::PrefabEvent::ADD,
                          std::string(common::GameViewModel::WaitingPrefab));
}

void VideoChatHandler::message(std::string_view text) const {
    dispatcher().dispatch(common::MessageEvent::MESSAGE, common::MessageMarkup::Message(text));
}

void VideoChatHandler::toast(std::string_view text) const {
    // Cut before escaping, so the cut cannot fall inside something the escaping added.
    std::string shown = ui::escapeRichText(text.substr(0, TOAST_MAX));
    dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, shown);
}

void VideoChatHandler::leaveRoom(const std::string& serverText) const {
    // Stops the watch first, so a timeout cannot leave the room a second time.
    answered();
    leave(dispatcher(), serverText);
}

void VideoChatHandler::watchAnswer() const {
    if (!road) {
        return;
    }
    // The former watch must stop before the flag is cleared. Both share one road, so an old
    // routine would see `answered` false and leave the room on the earlier request's deadline.
    road->watch.stop();
    road->answered = false;
    auto* owner =
        contextView ? dynamic_cast<engine::Component*>(contextView->owner.get()) : nullptr;
    if (owner == nullptr) {
        return;
    }
    road->watch = owner->startRoutine(watchRoutine(injector().get<ioc::EventDispatcher>(), road));
}

void VideoChatHandler::answered() const {
    if (road) {
        road->answered = true;
        road->watch.stop();
    }
}

}  // namespace quorva::videochat
