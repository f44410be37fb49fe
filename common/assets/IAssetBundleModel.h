#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/assets/AssetBundleItem.h"

namespace quorva::common {

using SpritePtr = std::shared_ptr<const assets::Sprite>;

// The packs loaded so far, shared by all contexts, and the look-up of assets
// by name: the first registered pack that holds the name serves it.
class IAssetBundleModel {
  public:
    virtual ~IAssetBundleModel() = default;

    virtual AssetBundleItemPtr AssetBundleItem(const std::string& key) const = 0;
    virtual AssetBundleItemPtr AssetBundleItemByName(const std::string& bundleName) const = 0;
    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual void ADD(const std::string& key, AssetBundleItemPtr item) = 0;
    virtual void CLEAR() = 0;
    virtual void REMOVE(const std::string& key) = 0;
    // The screen template's JSON text, for the UI toolkit to instantiate.
    virtual std::optional<std::string> loadPrefab(const std::string& assetName) const = 0;
    virtual SpritePtr loadImage(const std::string& imageUrl) const = 0;
    virtual std::optional<std::vector<SpritePtr>> loadAllImages(
        const std::string& imageUrl) const = 0;
    virtual std::string loadText(const std::string& assetName) const = 0;
    virtual std::optional<assets::SkeletonData> loadSkelData(const std::string& skelName) const = 0;
    virtual std::optional<assets::AudioClip> loadSound(const std::string& soundName) const = 0;
    virtual void Unload(const std::string& bundleName) = 0;
    // The packs registered so far, in registration order.
    virtual std::vector<std::shared_ptr<assets::AssetPack>> LoadedPacks() const { return {}; }
};

}  // namespace quorva::common
