// The settings screen by itself: the time-limit text, the controls each role
// sees, the camera list and the stored choice.
#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/videocall/LoopbackCallNetwork.h"
#include "videochat/views/room/VideoChatSettingView.h"
#include "videochat/views/webcam/WebcamHelper.h"

namespace quorva::videochat::testing {
namespace {

// A signed-in user with a key; nothing else is asked of it here.
class Me final : public common::IMainUserModel {
  public:
    // IsMe reads through user_ without a check, so the item is allocated here, and an item passed
    // to the setter must not be null either.
    explicit Me(std::string key) {
        user_ = std::make_shared<protocol::UserItem>();
        user_->UserKey = std::move(key);
    }
    common::UserItemPtr UserItem() const override { return user_; }
    void UserItem(common::UserItemPtr item) override { user_ = std::move(item); }
    // Plain equality, so an empty key matches an empty key. The last role row below relies on the
    // screen not taking that match for ownership.
    bool IsMe(const std::string& key) const override { return user_->UserKey == key; }
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}

  private:
    common::UserItemPtr user_;
};

// Cameras that cannot be chosen.
class FixedCamera final : public videocall::ICallFactory {
  public:
    // Readiness is reported inside the call itself and the failure callback is dropped, so no
    // frame has to run before a caller may go on.
    void ensureInit(std::function<void()> ready, std::function<void(const std::string&)>) override {
        ready();
    }
    std::unique_ptr<videocall::ICall> createCall(const videocall::NetworkConfig&) override {
        return nullptr;
    }
    // A camera is listed although choosing is off, so a dropdown holding only "Default" proves
    // that canSelectVideoDevice was heeded and not that the list was empty.
    std::vector<std::string> videoDevices() const override { return {"Front"}; }
    bool canSelectVideoDevice() const override { return false; }
    std::string defaultVideoDevice() const override { return "Front"; }
};

// GoogleTest makes a new fixture for each TEST_F, so the store, hosts and network start fresh per
// test but are shared by all views built within one test.
struct SettingScreen : ::testing::Test {
    // Must be declared before scene, which is constructed with a reference to it and has to be
    // destroyed first.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<videocall::LoopbackCallNetwork> net =
        std::make_shared<videocall::LoopbackCallNetwork>();
    std::shared_ptr<settings::MemoryKeyValueStore> prefs =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<MCUserModel> hosts = std::make_shared<MCUserModel>();

    engine::GameObject& part(engine::GameObject& root, const char* name) {
        auto& c = root.createChild(name);
        c.addComponent<ui::RectTransform>();
        return c;
    }
    // Each call adds another "Settings" object to the same scene and leaves Init to the caller,
    // because SettingItem has to be filled in between. An empty owner stands for a room without
    // one.
    VideoChatSettingView& build(std::string me, std::string owner,
                                std::shared_ptr<videocall::ICallFactory> cameras = nullptr) {
        auto& root = scene.createObject("Settings");
        root.addComponent<ui::RectTransform>();
        auto& v = root.addComponent<VideoChatSettingView>();
        v.CloseButton = &part(root, "Close").addComponent<ui::Button>();
        v.CloseBgButton = &part(root, "Ground").addComponent<ui::Button>();
        v.InfoText = &part(root, "Info").addComponent<ui::Text>();
        v.SoundSlider = &part(root, "Sound").addComponent<ui::Slider>();
        // Set before Init, so the value 10 that the first test reads back lies inside the range.
        v.SoundSlider->setMaxValue(100);
        v.TimeLimitButton = &part(root, "Timer").addComponent<ui::Button>();
        v.WebcamDropdown = &part(root, "Camera").addComponent<ui::Dropdown>();
        v.RoomSettingButton = &part(root, "RoomSetting").addComponent<ui::Button>();
        v.RoomInviteButton = &part(root, "Invite").addComponent<ui::Button>();
        v.mcModel = hosts;
        v.mainUserModel = std::make_shared<Me>(std::move(me));
        protocol::RoomItem room;
        room.OwnerId = std::move(owner);
        v.RoomItem = room;
        v.deviceSettings = prefs;
        // Without a factory of its own, the view lists the devices of net, so setVideoDevices has
        // to be called before Init.
        v.callFactory = cameras ? cameras : std::make_shared<videocall::LoopbackCallFactory>(net);
        return v;
    }
};

// The limit counts from 1 upwards; zero and negative values both read as no limit. The wording
// stays plural, so 1 gives "1 Seconds".
TEST_F(SettingScreen, TheTimeLimitReadsAsTheServerSetIt) {
    const std::pair<std::int32_t, const char*> rows[] = {
        {-5, "No Time Limited"},
        {0, "No Time Limited"},
        {1, "Limited to 1 Seconds"},
        {300, "Limited to 300 Seconds"},
    };
    for (const auto& [limit, shown] : rows) {
        auto& v = build("me", "");
        v.SettingItem.TimeLimitedInSec = limit;
        v.Init();
        EXPECT_EQ(v.InfoText->text(), shown);
        // The slider's starting value does not depend on the limit: it is 10 in each row.
        EXPECT_EQ(v.SoundSlider->value(), 10);
    }
}

// Timer and invite need a host or the owner, room settings need the owner. So u-mia, a host in the
// room of u-zed, gets the first two only, while u-kai gets all three in the own room without being
// a host.
TEST_F(SettingScreen, EachRoleSeesItsOwnControls) {
    hosts->ADD(protocol::videochat::McItem{"Mia", "u-mia"});
    struct Row {
        const char* me;
        const char* owner;
        bool timer, invite, roomSetting;
    };
    const Row rows[] = {
        {"u-kai", "u-zed", false, false, false}, {"u-mia", "u-zed", true, true, false},
        {"u-kai", "u-kai", true, true, true},    {"u-mia", "u-mia", true, true, true},
        {"", "", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.me) + " in a room of " + row.owner);
        auto& v = build(row.me, row.owner);
        v.Init();
        EXPECT_EQ(v.TimeLimitButton->gameObject().activeSelf(), row.timer);
        EXPECT_EQ(v.RoomInviteButton->gameObject().activeSelf(), row.invite);
        EXPECT_EQ(v.RoomSettingButton->gameObject().activeSelf(), row.roomSetting);
    }
}

TEST_F(SettingScreen, TheCameraListSelectsTheStoredNameAndWritesEveryChange) {
    net->setVideoDevices({"Front", "<b>Back</b>", "Front"});
    struct Row {
        std::optional<std::string> stored;
        int selected;
    };
    const Row rows[] = {
        {std::nullopt, 0}, {"<b>Back</b>", 2},          {"Front", 3},  // the last equal one wins
        {"Gone", 0},       {std::string(1000, 'x'), 0},
    };
    for (const Row& row : rows) {
        // Cut to 20 characters, so the row with the 1000-character name does not flood a failure
        // report.
        SCOPED_TRACE(row.stored.value_or("none").substr(0, 20));
        // The store outlives the row, so the previous name must go before a row that expects none.
        prefs->remove(WebcamHelper::PREF_VIDEODEVICE);
        if (row.stored) {
            prefs->set(WebcamHelper::PREF_VIDEODEVICE, *row.stored);
        }
        auto& v = build("me", "");
        v.Init();
        EXPECT_EQ(v.WebcamDropdown->options(),
                  (std::vector<std::string>{"Default", "Front", "<b>Back</b>", "Front"}));
        EXPECT_TRUE(v.WebcamDropdown->interactable());
        // Index 0 is "Default", so device n of the list sits at n + 1. "Front" is at 1 and 3 and
        // yields 3; a name that is not listed falls back to 0.
        EXPECT_EQ(v.WebcamDropdown->value(), row.selected);
        // Init only reads the choice. "Gone" shows as index 0 yet stays stored, and an unset key
        // stays unset.
        EXPECT_EQ(prefs->get(WebcamHelper::PREF_VIDEODEVICE), row.stored);
    }
    auto& v = build("me", "");
    v.Init();
    // The last row left an unlisted name stored, so this view starts at 0 and both calls below
    // really move the index.
    v.WebcamDropdown->setValue(2);
    EXPECT_EQ(prefs->get(WebcamHelper::PREF_VIDEODEVICE), "<b>Back</b>");
    v.WebcamDropdown->setValue(0);
    // Going back to index 0 stores the word "Default"; it does not remove the key.
    EXPECT_EQ(prefs->get(WebcamHelper::PREF_VIDEODEVICE), "Default");

    // Thirty cameras: all listed after "Default", the stored last one chosen.
    std::vector<std::string> many;
    for (int n = 1; n <= 30; ++n) {
        many.push_back("Camera " + std::to_string(n));
    }
    net->setVideoDevices(many);
    prefs->set(WebcamHelper::PREF_VIDEODEVICE, "Camera 30");
    auto& more = build("me", "");
    more.Init();
    // Thirty cameras plus "Default" make 31 entries, so "Camera 30" has index 30. This is an
    // ASSERT because the next line indexes into the list.
    ASSERT_EQ(more.WebcamDropdown->options().size(), 31U);
    EXPECT_EQ(more.WebcamDropdown->options()[1], "Camera 1");
    EXPECT_EQ(more.WebcamDropdown->value(), 30);
}

TEST_F(SettingScreen, WithNoCameraChoiceOnlyDefaultIsShownAndNothingOpens) {
    // The stored name equals the one camera there is, so index 0 below shows that the stored
    // choice is not applied when choosing is unavailable.
    prefs->set(WebcamHelper::PREF_VIDEODEVICE, "Front");
    auto& v = build("me", "", std::make_shared<FixedCamera>());
    v.Init();
    EXPECT_EQ(v.WebcamDropdown->options(), (std::vector<std::string>{"Default"}));
    EXPECT_FALSE(v.WebcamDropdown->interactable());
    EXPECT_EQ(v.WebcamDropdown->value(), 0);
}

}  // namespace
}  // namespace quorva::videochat::testing
