#pragma once

#include <memory>

#include "common/room_views/gifts/GiftInGameRow.h"
#include "platform/anim/SkeletonData.h"
#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::games::tienlen {

// One gift row of the in-game gift panel, its price in whole dollars.
class TienlenGiftInGameItem final : public common::GiftInGameRow<TienlenGiftInGameItem> {
  public:
    void SetData(const protocol::tienlen::TienLenGiftItem& itemData,
                 std::shared_ptr<const anim::SkeletonData> skelAsset);
};

}  // namespace quorva::games::tienlen
