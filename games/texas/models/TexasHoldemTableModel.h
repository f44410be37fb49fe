#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/texas/models/ModelProperty.h"

namespace quorva::games::texas {

// The table of one room: the initialisation gate, state, button and blinds
// (server seats as sent), board, pots, the own balance and the raise slider.
class ITexasHoldemTableModel {
  public:
    virtual ~ITexasHoldemTableModel() = default;

    // Set once the first status reply has been applied; until then the
    // table's event handlers drop their events.
    QUORVA_ABSTRACT_PROPERTY(bool, InitComplete)
    // A TexasTableState value.
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, TableState)
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, DealerIndex)
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, SmallBlindIndex)
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, BigBlindIndex)
    // The three role seats above are server seats from a start-of-hand event
    // not yet converted to client seats.
    QUORVA_ABSTRACT_PROPERTY(bool, RolesOnServer)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, SmallBlindValue)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, BigBlindValue)
    QUORVA_ABSTRACT_PROPERTY(std::optional<std::vector<std::int32_t>>, CenterCards)
    QUORVA_ABSTRACT_PROPERTY(std::optional<std::vector<std::int64_t>>, ChipPots)
    // The last game-info event changed the pot amounts.
    QUORVA_ABSTRACT_PROPERTY(bool, IsGatherChip)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, Balance)
    // The own amount to call, never above the own chips; see UpdateRaiseSliderMin.
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, RaiseSliderMin)
    // The own chips at the table.
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, RaiseSliderMax)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, RaiseSliderCurrentValue)
    // 0 none, 1 check or fold, 2 call any.
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, AutoState)
    // The street's highest bet and by how much its last raise lifted it, from
    // the step events; a new street starts them at 0 (the pre-flop at the big
    // blind). A raise must add at least the call and that much.
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, StreetBet)
    QUORVA_ABSTRACT_PROPERTY(std::int64_t, LastRaise)

    // RaiseSliderMin takes the own minimum bet, lowered to the own chips when
    // it is at or above them.
    virtual void UpdateRaiseSliderMin(std::int64_t minBet, std::int64_t ownChips) = 0;
};

// The table model of one room context; everything starts at 0, false or none.
class TexasHoldemTableModel : public ITexasHoldemTableModel {
  public:
    QUORVA_MODEL_PROPERTY(bool, InitComplete, false)
    QUORVA_MODEL_PROPERTY(std::int32_t, TableState, 0)
    QUORVA_MODEL_PROPERTY(std::int32_t, DealerIndex, 0)
    QUORVA_MODEL_PROPERTY(std::int32_t, SmallBlindIndex, 0)
    QUORVA_MODEL_PROPERTY(std::int32_t, BigBlindIndex, 0)
    QUORVA_MODEL_PROPERTY(bool, RolesOnServer, false)
    QUORVA_MODEL_PROPERTY(std::int64_t, SmallBlindValue, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, BigBlindValue, 0)
    QUORVA_MODEL_PROPERTY(std::optional<std::vector<std::int32_t>>, CenterCards)
    QUORVA_MODEL_PROPERTY(std::optional<std::vector<std::int64_t>>, ChipPots)
    QUORVA_MODEL_PROPERTY(bool, IsGatherChip, false)
    QUORVA_MODEL_PROPERTY(std::int64_t, Balance, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, RaiseSliderMin, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, RaiseSliderMax, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, RaiseSliderCurrentValue, 0)
    QUORVA_MODEL_PROPERTY(std::int32_t, AutoState, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, StreetBet, 0)
    QUORVA_MODEL_PROPERTY(std::int64_t, LastRaise, 0)

    void UpdateRaiseSliderMin(std::int64_t minBet, std::int64_t ownChips) override;
};

}  // namespace quorva::games::texas
