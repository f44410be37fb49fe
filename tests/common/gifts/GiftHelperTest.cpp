/*
 * Checks the lookup of gift pictures and animations by gift name, and the static accessor that
 * hands out the first live helper. The helper is filled in on a template and then copied into the
 * scene, as a prefab would be.
 */
#include "common/gifts/GiftHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

ui::SpritePtr picture(std::string name) {
    auto sprite = std::make_shared<ui::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

TEST(GiftHelper, LooksUpPicturesAndAnimationsByExactName) {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    auto& object = scene.createObject("gifts");
    // The assets are set on the template, so the copy already has them when it enters the scene.
    auto prefab = engine::GameObject::makeTemplate("GiftHelperPrefab");
    auto& setUp = prefab->addComponent<GiftHelper>();
    setUp.CigaSprite = picture("cigar");
    setUp.BombAsset = anim::SkeletonData::parse(R"({"animations": {"boom": {"duration": 1}}})");
    setUp.PoisonEffectAsset = anim::SkeletonData::parse(R"({})");
    ASSERT_NE(setUp.BombAsset, nullptr);
    EXPECT_EQ(GiftHelper::Api(), nullptr);  // a template gets no hooks

    auto& helper = *scene.instantiate(*prefab, &object).getComponent<GiftHelper>();
    EXPECT_EQ(GiftHelper::Api(), &helper);
    EXPECT_EQ(helper.GetStayGiftSprite("Cigar"), setUp.CigaSprite);
    // Pictures and animations are looked up separately, so a gift may be known to one lookup and
    // give null from the other.
    EXPECT_EQ(helper.GetStayGiftSprite("Bomb"), nullptr);  // an animation, no stay picture
    EXPECT_EQ(helper.GetSkelGiftDataAsset("Bomb"), setUp.BombAsset);
    EXPECT_EQ(helper.GetSkelGiftDataAsset("bomb"), nullptr);
    EXPECT_EQ(helper.GetSkelGiftEffectDataAsset("Poison"), setUp.PoisonEffectAsset);

    auto& second = object.addComponent<GiftHelper>();
    EXPECT_EQ(GiftHelper::Api(), &helper);  // the first stays
    // Only the component is destroyed here; its object lives on with the second helper, which
    // takes over.
    scene.destroyImmediate(helper);
    EXPECT_EQ(GiftHelper::Api(), &second);
}

}  // namespace
}  // namespace quorva::common
