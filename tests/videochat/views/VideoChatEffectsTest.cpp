// The singer-gift effects on a bare scene: the effect template of each gift
// type, the like pool's timeline and cap, the burst of icons and one icon's
// flight frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "platform/anim/ParticleEffect.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "videochat/views/effects/EffectClasses.h"
#include "videochat/views/effects/GiftFlyIcon.h"
#include "videochat/views/effects/LikeAndGiftPool.h"
#include "videochat/views/effects/LikeAndGiftScript.h"
#include "videochat/views/effects/LikeEffectView.h"
#include "videochat/views/effects/VideoChatEffectView.h"

namespace quorva::videochat::testing {
namespace {

using protocol::videochat::VideoChatGiftItem;

// The cast is unchecked on purpose of the tests: numbers such as 7 or -1 pass straight through to
// the code under test. A sender of nullopt stands for a gift that names nobody.
VideoChatGiftItem gift(int type, std::optional<std::string> sender) {
    VideoChatGiftItem item;
    item.GiftType = static_cast<protocol::VideoChatGiftCode>(type);
    item.SenderName = std::move(sender);
    return item;
}

ui::SpritePtr sprite(const char* name) {
    auto s = std::make_shared<ui::Sprite>();
    s->name = name;
    return s;
}

// Member order matters here: the scene is built on the clock, and both objects are created from
// the scene, so each must be declared after what it uses.
struct Effects : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& root = scene.createObject("Room");
    engine::GameObject& templates = root.createChild("Templates");

    Effects() { ui::RectTransform::of(root); }

    void run(double seconds) {
        // The small margin keeps rounding from adding a step. Ten additions of 0.1 give
        // 0.9999999999999999, which is still below 1, so without it run(1) would take an eleventh
        // step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            engine::runFrames(scene, clock, 0.1);
        }
    }
    // The template is left active; a test switches off the shared parent once all its templates
    // are built.
    engine::GameObject& effectTemplate(const std::string& name) {
        auto& t = templates.createChild(name);
        t.addComponent<anim::ParticleEffect>(anim::ParticleConfig{});
        t.createChild("Sender").addComponent<ui::Text>();
        return t;
    }
    // The like template: a text and a burst of icons from `sprites`.
    engine::GameObject& likeTemplate(std::vector<ui::SpritePtr> sprites) {
        auto& t = templates.createChild("LikeAndGiftPrefab");
        ui::RectTransform::of(t);
        t.createChild("Sender").addComponent<ui::Text>();
        auto& script = t.addComponent<LikeAndGiftScript>();
        script.giftImages = std::move(sprites);
        return t;
    }
    // Returns a pool that is ready to fire: its template is hidden, its random source is fixed and
    // one step has already run. By default a single sprite is enough for the burst to have icons.
    LikeAndGiftPool& likePool(std::vector<ui::SpritePtr> sprites = {sprite("a")}) {
        auto& like = likeTemplate(std::move(sprites));
        // Switching off the parent hides the template without changing the template's own active
        // flag.
        templates.setActive(false);
        auto& layer = root.createChild("Likes");
        auto& pool = layer.addComponent<LikeAndGiftPool>();
        pool.ObjectsToPool = {engine::Ref<engine::GameObject>(like)};
        // A fixed seed makes positions and sprite picks the same on each run.
        pool.random = std::make_shared<engine::Random>(7);
        run(0.1);
        return pool;
    }
    static std::string textOf(const engine::GameObject& o) {
        // The result is used without a null check, so the object must have a text somewhere below
        // it.
        return o.getComponentInChildren<ui::Text>(true)->text();
    }
};

TEST_F(Effects, EachGiftTypePlaysItsTemplateAndOthersTheBurst) {
    // Types 0 to 3 each have a template of their own. Anything else, above or below that range,
    // falls back to the blast.
    const std::pair<int, const char*> rows[] = {
        {0, "BlastRomancePrefab"},  {1, "DirectionalRomancePrefab"}, {2, "FountainRomancePrefab"},
        {3, "RainRomancePrefab"},   {4, "BlastRomancePrefab"},       {7, "BlastRomancePrefab"},
        {-1, "BlastRomancePrefab"},
    };
    for (const auto& [type, name] : rows) {
        EXPECT_EQ(VideoChatEffectView::TemplateOf(type), name) << type;
    }

    auto& view = root.createChild("Effects").addComponent<VideoChatEffectView>();
    // Two templates are enough, since the gifts shown below are of type 7, which falls back to the
    // blast, and type 3, the rain.
    for (const char* name : {"BlastRomancePrefab", "RainRomancePrefab"}) {
        view.ObjectsToPool.emplace_back(effectTemplate(name));
    }
    templates.setActive(false);
    view.random = std::make_shared<engine::Random>(3);
    view.Init();
    view.ShowGiftForSinger(gift(7, "<b>Mia</b>"));
    view.ShowGiftForSinger(gift(3, std::nullopt));
    const auto& blasts = view.MOPool->PoolingData.at("BlastRomancePrefab");
    ASSERT_EQ(blasts.size(), 1U);
    EXPECT_TRUE(blasts[0]->activeSelf());
    // The name is escaped, so its tags show as plain characters and cannot style the text.
    EXPECT_EQ(textOf(*blasts[0]), "&lt;b&gt;Mia&lt;/b&gt;");
    // A gift without a sender still plays its effect, with an empty text.
    EXPECT_EQ(textOf(*view.MOPool->PoolingData.at("RainRomancePrefab").at(0)), "");
    view.Remove();
    // Type 0 would land under "BlastRomancePrefab" if the view still took gifts. After Remove the
    // pool object itself remains, but stays empty.
    view.ShowGiftForSinger(gift(0, "Kai"));
    EXPECT_TRUE(view.MOPool->PoolingData.empty());
}

// A room's screen is a copy of its template: each layer's templates must be the copy's own, so
// the template can go while the copy lives.
TEST_F(Effects, ACopysLayersPoolTheCopysTemplates) {
    RegisterEffectClasses(ui::ClassRegistry::global());
    auto& blast = effectTemplate("BlastRomancePrefab");
    auto& like = likeTemplate({sprite("a")});
    templates.setActive(false);
    auto& effects = root.createChild("Effects").addComponent<VideoChatEffectView>();
    effects.ObjectsToPool = {engine::Ref<engine::GameObject>(blast)};
    auto& likes = root.createChild("Likes").addComponent<LikeAndGiftPool>();
    likes.ObjectsToPool = {engine::Ref<engine::GameObject>(like)};

    engine::GameObject& copy = scene.instantiate(root);
    auto* copied = copy.findChild("Templates");
    ASSERT_NE(copied, nullptr);
    const std::pair<std::vector<engine::Ref<engine::GameObject>>*, const char*> rows[] = {
        {&copy.findChild("Effects")->getComponent<VideoChatEffectView>()->ObjectsToPool,
         "BlastRomancePrefab"},
        {&copy.findChild("Likes")->getComponent<LikeAndGiftPool>()->ObjectsToPool,
         "LikeAndGiftPrefab"},
    };
    for (const auto& [pool, name] : rows) {
        ASSERT_EQ(pool->size(), 1U) << name;
        // Compares addresses, because the original's template has the same name: a reference still
        // pointing at the original would pass a comparison by name.
        EXPECT_EQ(pool->front().get(), copied->findChild(name)) << name;
    }

    // The original gone, the copy still shows its effects.
    scene.destroyImmediate(root);
    // From here `root`, `templates`, `blast` and `like` refer to destroyed objects, so the rest of
    // the test reaches everything through `copy`.
    auto* pool = copy.findChild("Likes")->getComponent<LikeAndGiftPool>();
    pool->random = std::make_shared<engine::Random>(7);
    run(0.1);
    pool->Fire("LikeAndGiftPrefab", "Mia");
    ASSERT_EQ(pool->PoolingData.at("LikeAndGiftPrefab").size(), 1U);
    EXPECT_EQ(textOf(*pool->PoolingData.at("LikeAndGiftPrefab")[0].object), "Mia");
}

TEST_F(Effects, TwoLikesAtOnceTakeTwoCopiesAndALaterOneReusesTheFirst) {
    auto& pool = likePool();
    pool.Fire("LikeAndGiftPrefab", "Mia");
    run(1);
    // Mia's copy is only 1 s into its 4 s, so it is not free and a second one has to be made.
    pool.Fire("LikeAndGiftPrefab", "Kai");
    auto& copies = pool.PoolingData.at("LikeAndGiftPrefab");
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_TRUE(copies[0].object->activeSelf() && copies[1].object->activeSelf());
    EXPECT_EQ(textOf(*copies[1].object), "Kai");
    // Now 4.1 s after Mia's burst and 3.1 s after Kai's: the first copy has run out and the second
    // has not.
    run(3.1);
    EXPECT_FALSE(copies[0].object->activeSelf());
    EXPECT_TRUE(copies[1].object->activeSelf());
    run(1);
    // At 5.1 s both copies are idle. The first is taken again, so the count stays at two and Mia's
    // name is replaced.
    pool.Fire("LikeAndGiftPrefab", "Zed");
    EXPECT_EQ(copies.size(), 2U);
    EXPECT_EQ(textOf(*copies[0].object), "Zed");
    const auto at = copies[0].object->localPosition();
    // The spot is random, so only its bounds are checked: x from -600 up to but not including 0, y
    // from 0 down to but not including -400.
    EXPECT_TRUE(at.x >= -600 && at.x < 0 && at.y <= 0 && at.y > -400);
}

TEST_F(Effects, FiftyLikesKeepTenCopiesReusingTheOldestRunning) {
    auto& pool = likePool();
    for (int i = 0; i < 50; ++i) {
        pool.Fire("LikeAndGiftPrefab", "p" + std::to_string(i));
        // The first ten likes fill the pool. The pause makes their bursts 1 s older than the forty
        // that follow, which the timing checks at the end depend on.
        if (i == 9) {
            run(1);
        }
    }
    const auto& copies = pool.PoolingData.at("LikeAndGiftPrefab");
    ASSERT_EQ(copies.size(), LikeAndGiftPool::kMostCopies);
    // A set drops repeated names, so a size of ten means that each copy shows a different like.
    std::set<std::string> shown;
    for (const auto& c : copies) {
        shown.insert(textOf(*c.object));
        EXPECT_TRUE(c.object->activeSelf());
    }
    EXPECT_EQ(shown.size(), 10U);
    // p10 to p49 pass over the ten copies four times, the oldest first, so p40 to p49 overwrite
    // p30 to p39 and are the names left.
    EXPECT_TRUE(shown.count("p49") == 1 && shown.count("p40") == 1 && shown.count("p39") == 0);
    // A reused copy shows for 4 s from its latest burst, not its first.
    run(3.5);
    // This is 3.5 s after the latest bursts but 4.5 s after the first ones, so a timer still
    // counting from the first burst would have hidden the copies by now.
    for (const auto& c : copies) {
        EXPECT_TRUE(c.object->activeSelf());
    }
    // Brings the latest bursts to 4.1 s, just past their 4 s.
    run(0.6);
    for (const auto& c : copies) {
        EXPECT_FALSE(c.object->activeSelf());
    }
}

TEST_F(Effects, ABurstLaunchesFiveIconsHalfASecondApartFromEverySprite) {
    auto& pool = likePool({sprite("first"), sprite("last")});
    std::set<std::string> drawn;
    // A round lasts 2.1 s plus 2 s, longer than the 4 s a copy shows, so each burst finds the
    // first copy free and index 0 is the right one to inspect.
    for (int round = 0; round < 6; ++round) {
        pool.Fire("LikeAndGiftPrefab", "Mia");
        auto* script = pool.PoolingData.at("LikeAndGiftPrefab")[0]
                           .object->getComponentInChildren<LikeAndGiftScript>(true);
        int flying = 0;
        for (const auto& icon : script->icons) {
            // All the icons exist as soon as the burst is fired, though only one is flying. The
            // second loop below relies on this and uses them unchecked.
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->name(), "LiveFlyIcon1");
            flying += icon->activeSelf() ? 1 : 0;
            drawn.insert(icon->getComponent<ui::Image>()->sprite()->name);
        }
        // The first icon starts inside Fire itself, before a frame has run.
        EXPECT_EQ(flying, 1);
        // With starts at 0, 0.5, 1, 1.5 and 2 s, 2.1 s is just past the fifth, and none of the
        // five has finished yet.
        run(2.1);
        flying = 0;
        for (const auto& icon : script->icons) {
            flying += icon->activeSelf() ? 1 : 0;
            drawn.insert(icon->getComponent<ui::Image>()->sprite()->name);
        }
        EXPECT_EQ(flying, 5);
        run(2);
    }
    // Sprites are picked at random, so six bursts are gathered before both are expected. "last"
    // must turn up too, which shows that the pick reaches the end of the list.
    EXPECT_EQ(drawn, (std::set<std::string>{"first", "last"}));
}

TEST_F(Effects, WithNoSpriteABurstLaunchesNoIcon) {
    auto& pool = likePool({});
    pool.Fire("LikeAndGiftPrefab", "Mia");
    // Past the 2 s at which the fifth icon would have started.
    run(2.5);
    auto* script = pool.PoolingData.at("LikeAndGiftPrefab")[0]
                       .object->getComponentInChildren<LikeAndGiftScript>(true);
    for (const auto& icon : script->icons) {
        // Either an icon that was never made or one that is switched off is accepted.
        EXPECT_FALSE(icon && icon->activeSelf());
    }
}

TEST_F(Effects, AnIconFadesSwaysAndRisesSevenPerFrame) {
    auto& icon = root.createChild("Icon");
    icon.addComponent<ui::Image>();
    auto& fly = icon.addComponent<GiftFlyIcon>();
    engine::Random random(5);
    // As the sums below show, 120 is how fast the sway's tick runs per second, 0.3 the fade lost
    // per second, 1 the width of the sway and 20 the divisor inside the sine.
    fly.SetConfig(120, 0.3F, 1, 20, {10, 20, 0}, random);
    // The sway's starting phase is read back from the icon, because the expected path cannot be
    // worked out without it.
    const float startX = fly.startX;
    float x = 10;
    float tick = 0;
    for (int n = 1; n <= 30; ++n) {
        fly.Step(0.1F);
        tick += 0.1F * 120;
        // The sine is added to x on each step, so the sway builds on the last position and does
        // not swing around a fixed one.
        x += std::sin((tick + startX) / 20) * 1;
        if (n == 10 || n == 30) {
            SCOPED_TRACE(n);
            // After 10 steps the fade is 0.7 and after 30 it is 0.1. The floor at 0 belongs to the
            // drawn alpha; the icon's own fade value may go below it.
            const float fade = std::max(0.0F, 1 - 0.3F * 0.1F * static_cast<float>(n));
            EXPECT_NEAR(fly.fade, 1 - 0.3F * 0.1F * static_cast<float>(n), 1e-4);
            // The rise counts steps, not seconds: 7 for each call whatever time is passed, so y is
            // 90 after 10 steps and 230 after 30.
            EXPECT_NEAR(icon.position().y, 20 + 7.0F * static_cast<float>(n), 1e-3);
            EXPECT_NEAR(icon.position().x, x, 1e-3);
            EXPECT_NEAR(icon.getComponent<ui::Image>()->color().a, fade, 1e-4);
        }
    }
    // Spent (about 3.3 s): it stays where it stopped.
    for (int n = 0; n < 5; ++n) {
        // Each step takes 0.03 off the remaining 0.1, so the fade passes zero on the fourth of
        // these, at about -0.02.
        fly.Step(0.1F);
    }
    const auto stopped = icon.position();
    fly.Step(0.1F);
    EXPECT_EQ(icon.position().y, stopped.y);
    EXPECT_LE(fly.fade, 0);
}

}  // namespace
}  // namespace quorva::videochat::testing
