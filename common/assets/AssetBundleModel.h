#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "common/assets/IAssetBundleModel.h"

namespace quorva::common {

class AssetBundleModel : public IAssetBundleModel {
  public:
    AssetBundleItemPtr AssetBundleItem(const std::string& key) const override;
    AssetBundleItemPtr AssetBundleItemByName(const std::string& bundleName) const override;
    bool ContainsKey(const std::string& key) const override;
    // A key already registered keeps its first item.
    void ADD(const std::string& key, AssetBundleItemPtr item) override;
    // Unloads every pack keeping the objects made from it, then empties.
    void CLEAR() override;
    // Drops the entry; the pack stays loaded.
    void REMOVE(const std::string& key) override;
    std::optional<std::string> loadPrefab(const std::string& assetName) const override;
    // A sprite by name, or else the first sprite-sheet slice of that name.
    SpritePtr loadImage(const std::string& imageUrl) const override;
    std::optional<std::vector<SpritePtr>> loadAllImages(const std::string& imageUrl) const override;
    // Logs what it finds and gives the empty text in every case.
    std::string loadText(const std::string& assetName) const override;
    std::optional<assets::SkeletonData> loadSkelData(const std::string& skelName) const override;
    std::optional<assets::AudioClip> loadSound(const std::string& soundName) const override;
    // Looks the pack up; releases nothing.
    void Unload(const std::string& bundleName) override;
    std::vector<std::shared_ptr<assets::AssetPack>> LoadedPacks() const override;
    void Unload(const std::string& url, std::int32_t version, bool allObjects);

    // Template text of assetName from the pack registered under key.
    std::optional<std::string> loadAsset(const std::string& bundleName,
                                         const std::string& assetName) const;
    std::shared_ptr<assets::AssetPack> FindBundleByAssetName(const std::string& assetName) const;

  private:
    // Registration order.
    std::vector<std::pair<std::string, AssetBundleItemPtr>> order_;
    std::unordered_map<std::string, AssetBundleItemPtr> byKey_;
};

}  // namespace quorva::common
