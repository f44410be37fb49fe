#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {

// A desktop seat's card area: parent of the seat's hand cards, with the point
// dealt cards start from and the first place of the hand.
class DefaultCardTransfrom final : public ui::View<DefaultCardTransfrom> {
  public:
    engine::Ref<engine::GameObject> DealStartPosition;
    engine::Ref<engine::GameObject> StartCardPosition;
};

}  // namespace quorva::games::tienlen
