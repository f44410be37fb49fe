#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/context/ContextViewObject.h"
#include "common/rooms/RoomHandler.h"
#include "protocol/videochat/VideoChatKeys.h"
#include "videochat/handlers/VideoChatStatusRoad.h"

namespace quorva::videochat {

// Reads every key a handler needs before anything changes: the first absent
// or unreadable value marks the message malformed, and `dropped` then writes
// the one log line.
class VideoChatDecode {
  public:
    VideoChatDecode(const protocol::IMessage& message, std::string_view handler)
        : message_(message), handler_(handler) {}

    template <class Key>
    auto operator()(Key key) {
        std::string why;
        auto value = protocol::videochat::read(message_, key, &why);
        if (!value && error_.empty()) {
            error_ = std::move(why);
        }
        return value;
    }
    // True, after the log line, when the message is malformed.
    bool dropped() const;

  private:
    const protocol::IMessage& message_;
    std::string_view handler_;
    std::string error_;
};

// A user as log lines name them: the name, else a shortened key.
std::string userText(const json::Text& name, const json::Text& key);
// A clock start time from the server, held to 0 .. a day (logged when held).
std::int32_t clampStartTime(std::int64_t seconds, std::string_view handler);

// Base of the video chat room's handlers: requests with key 0 = 9 and key 64
// the room id, the waiting screen and the messages.
class VideoChatHandler : public common::RoomHandler {
  public:
    void inject(ioc::Injector& injector) {
        RoomHandler::inject(injector);
        contextView = injector.tryGet<common::ContextViewObject>();
        road = injector.tryGet<VideoChatStatusRoad>();
    }

    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<VideoChatStatusRoad> road;

    static constexpr std::string_view NO_ANSWER = "The room did not answer.";
    static constexpr std::size_t TOAST_MAX = 200;

  protected:
    protocol::RequestBuilder videoChatRequest(protocol::VideoChatOperationCode code) const;
    protocol::RequestBuilder videoChatRequest(protocol::RoomOperationCode code) const;
    void showWaiting() const;
    void hideWaiting() const { removeWaiting(); }
    // A message box with the text escaped.
    void message(std::string_view text) const;
    // A toast with the text escaped and held to TOAST_MAX characters.
    void toast(std::string_view text) const;
    // The entry road failed: the waiting screen goes, the server's text (or
    // NO_ANSWER) shows in a message box and the room is left.
    void leaveRoom(const std::string& serverText) const;
    // Arms the entry road's watch anew; the status reply ends it.
    void watchAnswer() const;
    void answered() const;
};

}  // namespace quorva::videochat
