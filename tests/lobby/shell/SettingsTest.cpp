/*
 * Drives the settings screen through simulated clicks and compares what it shows with what the
 * device settings hold. Settings seeds the store, binds a settings model over it and signs a user
 * in; open then brings the screen up through the menu button. The sound model and the settings
 * model share that one store, so a choice can be followed from the control to the model and to the
 * stored text.
 */
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/lobby/shell/ShellFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = common::MainStates;

constexpr const char* kPanel = "MainContext/MainUILayer/SettingPrefab/Panel/";

struct Settings : Shell {
    explicit Settings(const std::map<std::string, std::string>& stored = {}) {
        // Stored first, so that the model finds these values and fills in only the switches that
        // are absent.
        for (const auto& [key, value] : stored) {
            store->set(key, value);
        }
        // The model writes its missing switches as on when it is made.
        main->Context()->injector().bindCrossContextValue<common::ISettingModel>(
            std::make_shared<main::SettingModel>(store));
        protocol::UserItem u;
        u.UserName = std::string("p");
        ready(u);
    }
    void open() {
        ASSERT_TRUE(driver.click(bar("TopBar/BtnMenu")));
        frame(2);
        ASSERT_NE(shown("SettingPrefab"), nullptr);
    }
    template <class T>
    T& control(const std::string& path) {
        return *driver.find(kPanel + path)->getComponent<T>();
    }
    // A "-" stands for an absent key, so a key that the screen adds shows up as a difference just
    // like a changed value.
    std::map<std::string, std::string> saved() const {
        std::map<std::string, std::string> out;
        for (const char* key : {"volume", "setting_is_room_chat", "setting_is_global_chat",
                                "setting_is_gift", "setting_is_special_gift"}) {
            out[key] = store->get(key).value_or("-");
        }
        return out;
    }
};

TEST(SettingsScreen, OpensOnTheStoredValuesWithoutWritingOrClicking) {
    Settings t(std::map<std::string, std::string>{{"setting_is_global_chat", "2"},
                                                  {"setting_is_gift", "0"}});
    // Taken after the constructor, so the switches the model wrote for itself are already part of
    // the snapshot.
    const auto before = t.saved();
    t.played.clear();
    t.open();
    EXPECT_EQ(t.played, std::vector<std::string>{"click"}) << "only the menu button's";
    EXPECT_EQ(t.saved(), before);
    // No volume is stored here, so the slider shows the default volume of 0.5 on its scale of 0 to
    // 10.
    EXPECT_FLOAT_EQ(t.control<ui::Slider>("SFXSlider").value(), 5.0f);
    EXPECT_TRUE(t.control<ui::Toggle>("RoomChatToggleRow/RoomChatToggle").isOn());
    EXPECT_FALSE(t.control<ui::Toggle>("GlobalChatToggleRow/GlobalChatToggle").isOn())
        << "2 is off";
    EXPECT_FALSE(t.control<ui::Toggle>("MiniGiftToggleRow/MiniGiftToggle").isOn());
    EXPECT_TRUE(t.control<ui::Toggle>("FullscreenGiftToggleRow/FullscreenGiftToggle").isOn());
}

TEST(SettingsScreen, ChoicesAreKeptInTheDeviceSettingsAndSurviveANewModel) {
    Settings t(std::map<std::string, std::string>{{"volume", "-3"}});
    t.open();
    EXPECT_FLOAT_EQ(t.control<ui::Slider>("SFXSlider").value(), 0.0f) << "clamped";
    t.played.clear();
    t.control<ui::Slider>("SFXSlider").setValue(10);
    ASSERT_TRUE(t.driver.click(kPanel + std::string("RoomChatToggleRow/RoomChatToggle")));
    // Off and on again, so the stored value must end as on; with the slider and the room chat
    // toggle that makes the four clicks counted below.
    ASSERT_TRUE(t.driver.click(kPanel + std::string("GlobalChatToggleRow/GlobalChatToggle")));
    ASSERT_TRUE(t.driver.click(kPanel + std::string("GlobalChatToggleRow/GlobalChatToggle")));
    EXPECT_EQ(t.played.size(), 4u) << "each change clicks";
    EXPECT_FLOAT_EQ(t.sound->Volume(), 1.0f);

    main::SettingModel again(t.store);  // a restart over the same store
    EXPECT_FALSE(again.IsRoomChat());
    EXPECT_TRUE(again.IsGlobalChat());
    EXPECT_TRUE(again.IsMiniGift());

    ASSERT_TRUE(t.driver.click(kPanel + std::string("BtnClose")));
    t.frame(2);
    EXPECT_EQ(t.shown("SettingPrefab"), nullptr);
}

TEST(SettingsScreen, LogOutFiresTheTriggerThenCloses) {
    Settings t;
    t.open();
    std::vector<S> seen;
    // The state is recorded at the moment of removal; were the screen closed before the trigger
    // fired, the first entry would not be logout.
    t.main->Dispatcher().addListener("prefab_remove", [&] { seen.push_back(t.state()); });
    ASSERT_TRUE(t.driver.click(kPanel + std::string("Logout")));
    t.frame(2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), S::logout) << "the trigger first, then the closing";
    EXPECT_EQ(t.shown("SettingPrefab"), nullptr);
}

}  // namespace
}  // namespace quorva::lobby::testing
