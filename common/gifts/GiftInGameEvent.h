/*
 * Compile-time string constants that need no object and no separate definition; each view points
 * at a literal, so it can be kept for the whole run without a copy.
 */
#pragma once

#include <string_view>

namespace quorva::common {

// Gift event names on a room context's dispatcher.
struct GiftInGameEvent {
    static constexpr std::string_view GiftQuick = "giftquick";
    static constexpr std::string_view GiftStay = "giftstay";
    static constexpr std::string_view GiftVip = "giftvip";
    static constexpr std::string_view GiftEffect = "gifteffect";
    static constexpr std::string_view GiftError = "gifterror";
    static constexpr std::string_view GiftPanelOpen = "giftpanelopen";
    static constexpr std::string_view GiftPanelClose = "giftpanelclose";
};

}  // namespace quorva::common
