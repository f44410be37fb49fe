/*
 * Two fixed tables, scanned from the top by the lookups below, map table states to display text
 * and events to the key of their payload. A value without a row is no error: one lookup answers
 * with an empty view, the other with nullopt.
 */
#include "protocol/texas/TexasCodes.h"

#include <utility>

namespace quorva::protocol::texas {
namespace {

constexpr std::pair<TexasTableState, std::string_view> kStateLabels[] = {
    {TexasTableState::Waiting, "Waitting for new player"},
    {TexasTableState::ReadyToStart, "Ready to start game"},
    {TexasTableState::PreFlop, "Pre-Flop"},
    {TexasTableState::Flop, "Flop"},
    {TexasTableState::Turn, "Turn"},
    {TexasTableState::River, "River"},
    {TexasTableState::ShowDown, "ShowDown"},
    {TexasTableState::Calculate, "Calculate"},
};

// Event and key numbers differ by no fixed offset, so the pairs are spelled out: SitDown is 120
// with key 108, BuyIn 121 with key 103.
constexpr std::pair<TexasEventCode, TexasParameterKey> kPayloadKeys[] = {
    {TexasEventCode::SitDown, TexasParameterKey::SitDown},
    {TexasEventCode::BuyIn, TexasParameterKey::Buyin},
    {TexasEventCode::StartGame, TexasParameterKey::StartGame},
    {TexasEventCode::StepInfo, TexasParameterKey::StepInfo},
    {TexasEventCode::GameInfo, TexasParameterKey::GameInfo},
    {TexasEventCode::FlipCard, TexasParameterKey::FlipCardInfo},
    {TexasEventCode::Calculating, TexasParameterKey::CalculatingInfo},
    {TexasEventCode::UpdatePlayerItem, TexasParameterKey::PlayerItem},
    {TexasEventCode::UpdateMinBet, TexasParameterKey::MinBet},
    {TexasEventCode::PrivateCard, TexasParameterKey::PrivateCard},
    {TexasEventCode::GiftInGame, TexasParameterKey::GiftAction},
    {TexasEventCode::Progressive, TexasParameterKey::ProgressiveItem},
};

}  // namespace

std::string_view tableStateLabel(TexasTableState state) {
    for (const auto& [member, label] : kStateLabels) {
        if (member == state) {
            return label;
        }
    }
    // A number cast to the enum without being a member, such as 8, ends here; this view's data()
    // is null, so it cannot serve as a C string.
    return {};
}

std::optional<TexasParameterKey> payloadKey(TexasEventCode event) {
    for (const auto& [code, key] : kPayloadKeys) {
        if (code == event) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace quorva::protocol::texas
