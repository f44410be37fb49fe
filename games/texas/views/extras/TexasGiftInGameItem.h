#pragma once

#include <memory>

#include "common/room_views/gifts/GiftInGameRow.h"
#include "platform/anim/SkeletonData.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas {

// One gift row of the in-game gift panel, its price rounded.
class TexasGiftInGameItem final : public common::GiftInGameRow<TexasGiftInGameItem> {
  public:
    void SetData(const protocol::texas::TexasGiftItem& itemData,
                 std::shared_ptr<const anim::SkeletonData> skelAsset);
};

}  // namespace quorva::games::texas
