#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/rooms/RoomHandler.h"
#include "games/slots/SlotEvent.h"
#include "protocol/slots/SlotKeys.h"

namespace quorva::games::slots {

// Reads every key a handler needs before anything is changed: the first
// absent or unreadable value (or a failed check) marks the message
// malformed, and `dropped` then writes the one log line.
class SlotDecode {
  public:
    SlotDecode(const protocol::IMessage& message, std::string_view handler)
        : message_(message), handler_(handler) {}

    template <class Key>
    auto operator()(Key key) {
        std::string why;
        auto value = protocol::slots::read(message_, key, &why);
        if (!value) {
            reject(why);
        }
        return value;
    }
    // Marks the message malformed unless it already is.
    void reject(std::string why) {
        if (error_.empty()) {
            error_ = std::move(why);
        }
    }
    // True, after the log line, when the message is malformed.
    bool dropped() const;

  private:
    const protocol::IMessage& message_;
    std::string_view handler_;
    std::string error_;
};

// Checks of received values that the decoder cannot make: a visible window
// has three cells per reel; a win names cells of reels 1 to 5, rows 0 to 2.
// Each gives the fault, empty when the value is sound.
std::string windowFault(const protocol::slots::ReelVisibleItem& window);
std::string winFault(const protocol::slots::WinItem& win);

// A player as log lines name them: the name, else a shortened key.
std::string playerText(const json::Text& name, const json::Text& key);

// Base of the slot room's handlers.
class SlotHandler : public common::RoomHandler {
  protected:
    // A slot request with the kind (key 0) and the room id (key 64).
    protocol::RequestBuilder slotRequest(protocol::SlotOperationCode code) const;
    protocol::RequestBuilder slotRequest(protocol::RoomOperationCode code) const;
    void showWaiting() const;
    void hideWaiting() const { removeWaiting(); }
    // The join road failed: the overlay goes, the main message box shows the
    // server's text (or a text of its own) and the room is left.
    void leaveRoom(const std::string& serverText) const;
    // A refused play step (`play`): 10 opens the buy-in dialog, any other
    // code shows the text as a toast. Then, for a play or gamble step alike,
    // `event` goes out with the refusal.
    void refused(const protocol::Response& reply, const ioc::Key<SlotRefusal>& event,
                 bool play) const;

    static constexpr std::string_view NOT_LOADED = "The machine could not be loaded.";
    static constexpr std::int16_t NO_CREDIT = 10;
};

}  // namespace quorva::games::slots
