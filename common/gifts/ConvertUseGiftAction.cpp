/*
 * Maps the kind of a gift action to the name of the event that announces it, by a search through a
 * fixed table.
 */
#include "common/gifts/ConvertUseGiftAction.h"

#include <array>
#include <utility>

#include "common/gifts/GiftInGameEvent.h"

namespace quorva::common {

std::optional<std::string_view> ConvertUseGiftAction::eventName() const {
    using Type = ConvertGiftType;
    static constexpr std::array<std::pair<Type, std::string_view>, 4> kNames{{
        {Type::Quick, GiftInGameEvent::GiftQuick},
        {Type::Stay, GiftInGameEvent::GiftStay},
        {Type::VipOnly, GiftInGameEvent::GiftVip},
        {Type::Effect, GiftInGameEvent::GiftEffect},
    }};
    for (const auto& [type, name] : kNames) {
        if (type == GiftType) {
            return name;
        }
    }
    // Reachable because the constructor casts any kind number into the enum without a range check.
    return std::nullopt;
}

}  // namespace quorva::common
