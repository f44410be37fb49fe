/*
 * Looks up a gift's skeleton asset by name and parses its bytes as JSON, giving null at the first
 * missing piece.
 */
#include "economy/shop/gifts/GiftSkeleton.h"

#include <string_view>

namespace quorva::economy {

std::shared_ptr<const anim::SkeletonData> GiftSkeleton(common::ISpineModel* spine,
                                                       const std::string& name) {
    if (spine == nullptr || name.empty()) {
        return nullptr;
    }
    const auto asset = spine->GetSkelDataAsset(name);
    if (!asset || !asset->bytes) {
        return nullptr;
    }
    // Borrows the bytes without copying; the explicit size means no terminating zero is needed.
    const std::string_view json(reinterpret_cast<const char*>(asset->bytes->data()),
                                asset->bytes->size());
    return anim::SkeletonData::parse(json, asset->name);
}

}  // namespace quorva::economy
