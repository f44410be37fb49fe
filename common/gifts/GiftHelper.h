#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonData.h"
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// Gift names to their stay pictures and skeletal animations, set on the
// screen template.
class GiftHelper final : public engine::Cloneable<GiftHelper> {
  public:
    using Skeleton = std::shared_ptr<const anim::SkeletonData>;

    GiftHelper() = default;
    GiftHelper(const GiftHelper& other) = default;
    ~GiftHelper() override;

    // The first live GiftHelper; none when there is none.
    static GiftHelper* Api();

    // None for a name without a picture or animation (names match exactly).
    ui::SpritePtr GetStayGiftSprite(std::string_view key) const;
    Skeleton GetSkelGiftDataAsset(std::string_view key) const;
    Skeleton GetSkelGiftEffectDataAsset(std::string_view key) const;

    void Init();
    void onCreate() override;
    void onDestroy() override;

    Skeleton BombAsset, FlowerAsset, KissAsset, KnifeAsset, PoisonAsset, TomatoAsset, BananaAsset,
        BeerAsset, CigaAsset, CoffeeAsset, PunchAsset, WineAsset, GratzAsset, BirthDayAsset,
        KissYouAsset, LoveYouAsset, MissYouAsset;
    ui::SpritePtr BananaSprite, BeerSprite, CigaSprite, CoffeeSprite, PunchSprite, WineSprite;
    Skeleton PoisonEffectAsset;

  private:
    std::map<std::string, ui::SpritePtr, std::less<>> _stayGiftSpriteDict;
    std::map<std::string, Skeleton, std::less<>> _skelGiftDataAssetDict;
    std::map<std::string, Skeleton, std::less<>> _SkelGiftEffectDataAssetDict;
};

}  // namespace quorva::common
