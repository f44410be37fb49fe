#include <gtest/gtest.h>

#include <map>

#include "common/models/SoundModel.h"
#include "common/models/SpineModel.h"
#include "platform/settings/MemoryKeyValueStore.h"

namespace quorva::common {
namespace {

// Packs as a list of names by kind, counting what is asked.
struct Packs : IAssetBundleModel {
    std::vector<std::string> sounds, skeletons, sprites;
    // Mutable because the load methods are const yet must count. Sounds, skeletons and sprites
    // share this map, so a test needs different names to keep their counts apart.
    mutable std::map<std::string, int> asked;

    static bool has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    AssetBundleItemPtr AssetBundleItem(const std::string&) const override { return nullptr; }
    AssetBundleItemPtr AssetBundleItemByName(const std::string&) const override { return nullptr; }
    bool ContainsKey(const std::string&) const override { return false; }
    void ADD(const std::string&, AssetBundleItemPtr) override {}
    void CLEAR() override {}
    void REMOVE(const std::string&) override {}
    std::optional<std::string> loadPrefab(const std::string&) const override { return {}; }
    SpritePtr loadImage(const std::string& name) const override {
        // Counted before the lookup, so a request for a missing name shows up too.
        ++asked[name];
        return has(sprites, name) ? std::make_shared<assets::Sprite>(assets::Sprite{name, {}, {}})
                                  : nullptr;
    }
    std::optional<std::vector<SpritePtr>> loadAllImages(const std::string&) const override {
        return {};
    }
    std::string loadText(const std::string&) const override { return {}; }
    std::optional<assets::SkeletonData> loadSkelData(const std::string& name) const override {
        ++asked[name];
        return has(skeletons, name) ? std::optional(assets::SkeletonData{name, "json", {}})
                                    : std::nullopt;
    }
    std::optional<assets::AudioClip> loadSound(const std::string& name) const override {
        ++asked[name];
        return has(sounds, name) ? std::optional(assets::AudioClip{name, "ogg", {}}) : std::nullopt;
    }
    void Unload(const std::string&) override {}
};

struct Sound {
    std::shared_ptr<ioc::Injector> injector = std::make_shared<ioc::Injector>();
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<settings::MemoryKeyValueStore> settings =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<Packs> packs = std::make_shared<Packs>();
    std::vector<std::string> heard;  // "event name[,isLoop,timeLoop]" or "event=text"

    Sound() {
        injector->bindValue<ioc::EventDispatcher>(dispatcher);
        injector->bindValue<settings::IKeyValueStore>(settings);
        injector->bindValue<IAssetBundleModel>(packs);
        for (auto key : {SoundModel::PLAY_SOUND.key(), SoundModel::PLAY_SUB_SOUND.key(),
                         SoundModel::PLAY_LOOP_SOUND.key(), SoundModel::STOP_SUB_SOUND.key(),
                         SoundModel::STOP_LOOP_SOUND.key()}) {
            // The listener keeps a pointer to this fixture, so the fixture must stay where it was
            // built; a copy or move would leave the listener writing to the old object.
            dispatcher->addListener(key, [this, key](const ioc::Event& e) {
                std::string line(key.name());
                // An event with neither a sound item nor text is recorded as its bare key, as in
                // "stop_sub_sound".
                if (const auto* item = e.dataAs<SoundItem>()) {
                    // The time is cut to a whole number, so 2.0f reads "2". A missing clip adds
                    // ",no clip", so an expected line without that ending also proves that the
                    // clip was handed over.
                    line += " " + item->name + "," + (item->isLoop ? "loop" : "once") + "," +
                            std::to_string(static_cast<int>(item->timeLoop)) +
                            (item->clip ? "" : ",no clip");
                } else if (auto text = e.text()) {
                    line += "=" + std::string(*text);
                }
                heard.push_back(line);
            });
        }
    }
};

TEST(SoundModel, AnnouncesOnlySoundsThePacksHoldAndRetriesMissingOnes) {
    Sound s;
    auto model = s.injector->make<SoundModel>();
    model->Init();

    // The pack is still empty here, so the lookup is counted but nothing is announced.
    model->Play("test_late_sound", true, 2.0f);
    EXPECT_TRUE(s.heard.empty());
    s.packs->sounds = {"test_late_sound", "over", "click"};
    model->Play("test_late_sound", true, 2.0f);
    model->Play("test_late_sound", false, 0);
    model->PlayLoop("over");
    model->PlaySubSound("click");
    model->StopSubSound();
    model->StopLoopSound("over");

    // PlayLoop and PlaySubSound announce their items as "once,0"; what sets them apart is the
    // event key, not the loop flag of the item.
    EXPECT_EQ(s.heard, (std::vector<std::string>{
                           "play_sound test_late_sound,loop,2", "play_sound test_late_sound,once,0",
                           "play_loop_sound over,once,0", "play_sub_sound click,once,0",
                           "stop_sub_sound", "stop_loop_sound=over"}));
    EXPECT_EQ(s.packs->asked["test_late_sound"], 2);  // missing once, then cached

    auto other = s.injector->make<SoundModel>();  // the cache outlives the model
    other->Play("test_late_sound", false, 0);
    EXPECT_EQ(s.packs->asked["test_late_sound"], 2);
}

TEST(SoundModel, VolumeLivesInTheSettingsAndCallsEachHandlerOnce) {
    Sound s;
    auto model = s.injector->make<SoundModel>();
    // Nothing is stored before Init, and the volume then reads as 0; Init stores the starting 0.5.
    EXPECT_EQ(model->Volume(), 0.0f);
    model->Init();
    EXPECT_EQ(model->Volume(), 0.5f);
    EXPECT_TRUE(model->IsSoundOn());

    model->Volume(0.3f);  // no handler: only written
    EXPECT_FLOAT_EQ(model->Volume(), 0.3f);
    int a = 0, b = 0;
    const auto ida = model->OnVolumeChange().add([&a] { ++a; });
    model->OnVolumeChange().add([&b] { ++b; });
    // Handlers run on every write, even when 0.8 replaces 0.8: a hears the first write and is
    // removed, b hears both.
    model->Volume(0.8f);
    model->OnVolumeChange().remove(ida);
    model->Volume(0.8f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    model->Init();  // a stored volume survives
    EXPECT_FLOAT_EQ(model->Volume(), 0.8f);
}

TEST(SpineModel, CachesFoundSkeletonsAndAsksForIconsEveryTime) {
    Sound s;
    // The pack holds full names; the model is asked for "rose" and adds the ending for the kind of
    // asset it wants.
    s.packs->skeletons = {"rose_SkeletonData"};
    s.packs->sprites = {"rose_Icon"};
    auto model = s.injector->make<SpineModel>();
    model->Init();

    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(model->GetSkelDataAsset("rose").has_value());
        EXPECT_FALSE(model->GetSkelDataAsset("tulip").has_value());
        EXPECT_NE(model->GetSpriteStayGift("rose"), nullptr);
    }
    // Three rounds give one request for the skeleton found, which is then kept, but three for the
    // missing one, since a miss is not remembered. The dictionary therefore ends with a single
    // entry.
    EXPECT_EQ(s.packs->asked["rose_SkeletonData"], 1);
    EXPECT_EQ(s.packs->asked["tulip_SkeletonData"], 3);
    EXPECT_EQ(s.packs->asked["rose_Icon"], 3);
    EXPECT_EQ(model->SkeltDataAssetDict().size(), 1u);
}

}  // namespace
}  // namespace quorva::common
