#pragma once

#include "games/tienlen/views/objects/MoneyStreamingInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {

// The card templates of a table (cardPrefabs1 a table card, cardPrefabs2 a
// hand card) and the flying amount label; hidden elements of the table's
// template.
class TienLenPrefab final : public ui::View<TienLenPrefab> {
  public:
    engine::Ref<engine::GameObject> cardPrefabs1;
    engine::Ref<engine::GameObject> cardPrefabs2;
    engine::Ref<MoneyStreamingInfo> moneyStreamingPrefab;
};

}  // namespace quorva::games::tienlen
