/*
 * Resolves gift names to pictures and animations through three maps that Init builds from the
 * public fields. The fields must be set before onCreate, which calls Init; changing one afterwards
 * has no effect on the lookups until Init runs again.
 */
#include "common/gifts/GiftHelper.h"

#include "common/scene/FirstInstance.h"

namespace quorva::common {
namespace {

template <typename Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view key) {
    // Searching by string_view without building a string works because the maps use std::less<>.
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

GiftHelper::~GiftHelper() {
    // Repeats the call made in onDestroy, to cover an object deleted without it; leave must
    // therefore accept being called twice.
    FirstInstance<GiftHelper>::leave(this);
}

GiftHelper* GiftHelper::Api() {
    return FirstInstance<GiftHelper>::first();
}

void GiftHelper::onCreate() {
    FirstInstance<GiftHelper>::enter(this);
    Init();
}

void GiftHelper::onDestroy() {
    FirstInstance<GiftHelper>::leave(this);
}

void GiftHelper::Init() {
    // Assignment replaces the whole map, so Init can be repeated. An unset field is stored as
    // null, which callers cannot tell from an unknown name.
    _stayGiftSpriteDict = {
        {"Beer", BeerSprite},  {"Banana", BananaSprite}, {"Wine", WineSprite},
        {"Cigar", CigaSprite}, {"Coffee", CoffeeSprite}, {"Punch", PunchSprite},
    };
    _skelGiftDataAssetDict = {
        {"HappyBirthday", BirthDayAsset},
        {"Congratulation", GratzAsset},
        {"MissYou", MissYouAsset},
        {"LoveYou", LoveYouAsset},
        {"KissYou", KissYouAsset},
        {"Bomb", BombAsset},
        {"Flower", FlowerAsset},
        {"Kiss", KissAsset},
        {"Knife", KnifeAsset},
        {"Tomato", TomatoAsset},
        {"Poison", PoisonAsset},
        {"Beer", BeerAsset},
        {"Banana", BananaAsset},
        {"Cigar", CigaAsset},
        {"Wine", WineAsset},
        {"Coffee", CoffeeAsset},
        {"Punch", PunchAsset},
    };
    _SkelGiftEffectDataAssetDict = {{"Poison", PoisonEffectAsset}};
}

ui::SpritePtr GiftHelper::GetStayGiftSprite(std::string_view key) const {
    return lookUp(_stayGiftSpriteDict, key);
}

GiftHelper::Skeleton GiftHelper::GetSkelGiftDataAsset(std::string_view key) const {
    return lookUp(_skelGiftDataAssetDict, key);
}

GiftHelper::Skeleton GiftHelper::GetSkelGiftEffectDataAsset(std::string_view key) const {
    return lookUp(_SkelGiftEffectDataAssetDict, key);
}

}  // namespace quorva::common
