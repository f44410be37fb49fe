/*
 * Finds skeleton data and gift icons in the packs by adding a fixed suffix to the name. Skeletons
 * go through a cache keyed by the suffixed name, which Init creates or empties.
 */
#include "common/models/SpineModel.h"

#include "platform/log/Log.h"

namespace quorva::common {

std::map<std::string, assets::SkeletonData>& SpineModel::SkeltDataAssetDict() {
    if (!cache_) {
        log::error("SpineModel:: used before Init");
        // Created even so, because the dereference below needs a map.
        cache_.emplace();
    }
    return *cache_;
}

SkeletonDataPtr SpineModel::GetSkelDataAsset(const std::string& name) {
    const std::string key = name + "_SkeletonData";
    auto& cache = SkeltDataAssetDict();
    if (const auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    auto found = assetBundleModel->loadSkelData(key);
    // A miss is not cached, so the next request asks the packs again.
    if (found) {
        cache.emplace(key, *found);
    }
    return found;
}

SpritePtr SpineModel::GetSpriteStayGift(const std::string& name) {
    return assetBundleModel->loadImage(name + "_Icon");
}

}  // namespace quorva::common
