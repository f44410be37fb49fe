/*
 * Unpacks a gift record for the shared row: the VIP flag and price text are derived here, the
 * skeleton is passed on.
 */
#include "games/texas/views/extras/TexasGiftInGameItem.h"

#include "common/format/MoneyHelper.h"

namespace quorva::games::texas {

void TexasGiftInGameItem::SetData(const protocol::texas::TexasGiftItem& itemData,
                                  std::shared_ptr<const anim::SkeletonData> skelAsset) {
    Show(itemData.VipOnly, common::MoneyHelper::ConvertRoundMoney(itemData.Price),
         std::move(skelAsset));
}

}  // namespace quorva::games::texas
