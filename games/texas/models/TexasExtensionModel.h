#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/texas/models/ModelProperty.h"
#include "games/texas/models/TexasHoldemPlayerModel.h"

namespace quorva::games::texas {

// The table's extras: the player the side panel or the peek is about, the
// room's gift catalogue by kind, and the own shield and peeks of this hand.
class ITexasExtensionModel {
  public:
    virtual ~ITexasExtensionModel() = default;

    QUORVA_ABSTRACT_PROPERTY(std::string, UserKey)
    QUORVA_ABSTRACT_PROPERTY(std::string, UserName)
    QUORVA_ABSTRACT_PROPERTY(std::string, GenderKey)
    QUORVA_ABSTRACT_PROPERTY(std::string, AvatarKey)
    QUORVA_ABSTRACT_PROPERTY(GiftList, QuickGiftList)
    QUORVA_ABSTRACT_PROPERTY(GiftList, StayGiftList)
    QUORVA_ABSTRACT_PROPERTY(GiftList, VipGiftList)
    QUORVA_ABSTRACT_PROPERTY(bool, IsActiveShield)
    // The own shielded card id; -1 for none.
    QUORVA_ABSTRACT_PROPERTY(std::int32_t, OwnShieldCard)
    // User keys of the players peeked at in this hand.
    QUORVA_ABSTRACT_PROPERTY(std::vector<std::string>, ListAlreadyPeekCard)

    // A new hand: no shield, no peeks; the selected player and gifts stay.
    virtual void Reset() = 0;
};

// The extras of one room context; no shield (-1) until the own player sets one.
class TexasExtensionModel : public ITexasExtensionModel {
  public:
    static constexpr std::int32_t kNoShieldCard = -1;

    QUORVA_MODEL_PROPERTY(std::string, UserKey)
    QUORVA_MODEL_PROPERTY(std::string, UserName)
    QUORVA_MODEL_PROPERTY(std::string, GenderKey)
    QUORVA_MODEL_PROPERTY(std::string, AvatarKey)
    QUORVA_MODEL_PROPERTY(GiftList, QuickGiftList)
    QUORVA_MODEL_PROPERTY(GiftList, StayGiftList)
    QUORVA_MODEL_PROPERTY(GiftList, VipGiftList)
    QUORVA_MODEL_PROPERTY(bool, IsActiveShield, false)
    QUORVA_MODEL_PROPERTY(std::int32_t, OwnShieldCard, kNoShieldCard)
    QUORVA_MODEL_PROPERTY(std::vector<std::string>, ListAlreadyPeekCard)

    void Reset() override;
};

}  // namespace quorva::games::texas
