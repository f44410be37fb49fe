/*
 * Fills a gift row through the shared row's Show.
 */
#include "games/tienlen/views/panels/TienlenGiftInGameItem.h"

#include <string>

namespace quorva::games::tienlen {

void TienlenGiftInGameItem::SetData(const protocol::tienlen::TienLenGiftItem& itemData,
                                    std::shared_ptr<const anim::SkeletonData> skelAsset) {
    // A Price of 5 is shown as "$5"; the skeleton pointer is moved on, not copied.
    Show(itemData.VipOnly, "$" + std::to_string(itemData.Price), std::move(skelAsset));
}

}  // namespace quorva::games::tienlen
