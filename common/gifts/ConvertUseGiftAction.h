#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorva::common {

// A game's gift record in game-neutral form, as the room screens play it.
struct ConvertUseGiftAction {
    enum class ConvertGiftType : std::int32_t { Quick = 0, Stay = 1, VipOnly = 2, Effect = 3 };

    using UserKeys = std::vector<std::string>;

    std::string GiftId;
    ConvertGiftType GiftType = ConvertGiftType::Quick;
    std::string SenderUserKey;
    // None means every seat. Shared with the game record when the record holds
    // its receivers as a shared list.
    std::shared_ptr<UserKeys> Receivers;

    ConvertUseGiftAction() = default;

    // From a game's gift record: `Gift.GiftID`, `Gift.GiftType` (any kind number
    // is taken over), `senderUserKey`, `receivers`.
    template <typename Record>
    requires requires(const Record& r) {
        r.Gift.GiftID;
        r.Gift.GiftType;
        r.senderUserKey;
        r.receivers;
    }
    explicit ConvertUseGiftAction(const Record& data)
        : GiftId(data.Gift.GiftID),
          GiftType(static_cast<ConvertGiftType>(static_cast<std::int32_t>(data.Gift.GiftType))),
          SenderUserKey(data.senderUserKey),
          Receivers(shareReceivers(data.receivers)) {}

    // The event the action is dispatched under; none for kinds outside 0 to 3.
    std::optional<std::string_view> eventName() const;

  private:
    static std::shared_ptr<UserKeys> shareReceivers(const std::shared_ptr<UserKeys>& keys) {
        return keys;
    }
    static std::shared_ptr<UserKeys> shareReceivers(const std::optional<UserKeys>& keys) {
        return keys ? std::make_shared<UserKeys>(*keys) : nullptr;
    }
    static std::shared_ptr<UserKeys> shareReceivers(const UserKeys& keys) {
        return std::make_shared<UserKeys>(keys);
    }
};

}  // namespace quorva::common
