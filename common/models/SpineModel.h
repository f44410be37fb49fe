#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/assets/IAssetBundleModel.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

using SkeletonDataPtr = std::optional<assets::SkeletonData>;

// Skeletal animation data and gift icons by name from the loaded packs.
class ISpineModel {
  public:
    virtual ~ISpineModel() = default;

    // Creates the empty cache; call before the first look-up.
    virtual void Init() = 0;
    // The data of name + "_SkeletonData", cached once found.
    virtual SkeletonDataPtr GetSkelDataAsset(const std::string& name) = 0;
    // The sprite name + "_Icon"; not cached.
    virtual SpritePtr GetSpriteStayGift(const std::string& name) = 0;
    virtual std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() = 0;
};

class SpineModel : public ISpineModel {
  public:
    void inject(ioc::Injector& injector) { assetBundleModel = injector.get<IAssetBundleModel>(); }

    void Init() override { cache_.emplace(); }
    SkeletonDataPtr GetSkelDataAsset(const std::string& name) override;
    SpritePtr GetSpriteStayGift(const std::string& name) override;
    std::map<std::string, assets::SkeletonData>& SkeltDataAssetDict() override;

    std::shared_ptr<IAssetBundleModel> assetBundleModel;

  private:
    std::optional<std::map<std::string, assets::SkeletonData>> cache_;
};

}  // namespace quorva::common
