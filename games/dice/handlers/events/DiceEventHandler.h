#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/dice/handlers/DiceHandler.h"
#include "games/dice/models/DiceRecords.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceUserModel.h"

namespace quorva::games::dice {

// Base of the dice server's event handlers: runs only with a server event
// as data, and helps read what several events carry. A handler decodes
// every key it needs before it changes any model; an event it cannot
// decode is logged and dropped whole.
class DiceEventHandler : public DiceHandler {
  public:
    void Execute() final {
        if (const auto* pushed = serverEvent()) {
            Handle(*pushed);
        }
    }

  protected:
    virtual void Handle(const protocol::Event& pushed) = 0;

    struct Dealers {
        DealerItem player;
        DealerItem server;
    };
    // Keys 113 and 112; none when either is missing or malformed.
    std::optional<Dealers> dealers(const protocol::Event& pushed, std::string_view handler) const;
    // The player dealer first, then the house dealer.
    static void store(IDiceDealerModel& model, const Dealers& dealers);
    // The item's user key equals the player's own (ordinal equality).
    static bool isOwn(const json::Text& userKey, const IDiceUserModel& user);
    // A box code 1 to 8, else a log line.
    static bool isBox(std::int32_t code, std::string_view handler);
    // A face 1 to 6, else a log line.
    static bool isFace(std::int32_t face, std::string_view handler);
    // A key as log text: masked (log::maskedKey), "none" when absent.
    static std::string shortKey(const json::Text& key);
};

}  // namespace quorva::games::dice
