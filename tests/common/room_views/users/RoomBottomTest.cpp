/*
 * Tests the bottom bar, the room settings dialog and the room sound player inside a full room
 * rather than on bare views. Events go in through the room's dispatcher or a button's click,
 * frames are run to let queues, slides and removals happen, and the results are read from widgets,
 * recorded sounds, logs and requests that reached the test server. BarRoom adds helpers for chat
 * lines and the balloon to the shared UsersRoom scene. The sound test swaps in its own device and
 * sound model before opening its screen, so that the screen picks them up.
 */
#include <gtest/gtest.h>

#include "common/room_views/bottom/RoomMobileBottomView.h"
#include "common/room_views/bottom/RoomSettingView.h"
#include "common/room_views/bottom/RoomSoundMediator.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/net/Value.h"
#include "tests/common/room_views/users/RoomUsersScene.h"

namespace quorva::common::testing {
namespace {

using protocol::ChatTypeCode;

// The bar is opened in the constructor, so a test starts with it in place; settings changed
// afterwards still affect lines that arrive later.
struct BarRoom : UsersRoom {
    BarRoom() { open("MobileRoomBottom"); }
    RoomMobileBottomView& bar() { return viewOf<RoomMobileBottomView>("MobileRoomBottom"); }
    // Looks at the whole hierarchy, so a balloon under a hidden parent counts as hidden too.
    bool balloonShown() { return bar().ChatBallon.get()->activeInHierarchy(); }
    // Text left in a hidden balloon is not reported; the fixed word keeps old text from passing as
    // shown.
    std::string balloon() { return balloonShown() ? bar().ChatText.get()->text() : "(hidden)"; }
    // The mark is the image on the first child of the chat button, so this depends on the order of
    // children in the template.
    ui::Color mark() {
        return bar().BtnRoomChat.get()->gameObject().child(0)->getComponent<ui::Image>()->color();
    }
    bool marked() { return mark().r == bar().Orange.r && mark().b == bar().Orange.b; }
    // Whoever sends, the name shown is Ann wrapped in italic tags, so each balloon check also
    // covers the escaping of names. The sender's key is what separates the player's own lines from
    // others.
    void say(const std::string& text, ChatTypeCode type = ChatTypeCode::Room,
             std::string from = "u2") {
        auto item = line(text, user(from, "<i>Ann</i>"), type);
        item.FromUserKey = from;
        dispatcher().dispatch(RoomChatEvent::RECEIVE_CHAT, item);
    }
    // Turns seconds into frames of 0.02 seconds. Adding 0.5 rounds to the nearest frame, so a
    // quotient such as 14.999 still gives 15.
    void wait(double seconds) { t.s.frame(static_cast<int>(seconds / 0.02 + 0.5)); }
};

// Lines arrive at 0, 0.3 and 0.6 seconds but are shown from about 0, 2 and 4, since each waits for
// its turn. The checks fall at 0.6, 2.1, 4.1, 5.9 and 6.2 seconds, on both sides of the changes.
TEST(RoomBottomBar, TheBalloonShowsQueuedLinesTwoSecondsEachThenHides) {
    BarRoom t;
    EXPECT_EQ(t.balloon(), "(hidden)");
    EXPECT_FALSE(t.marked());
    t.say("one");
    t.wait(0.3);
    auto system = line("Welcome Bob!", std::nullopt, ChatTypeCode::System);
    t.dispatcher().dispatch(RoomChatEvent::RECEIVE_CHAT, system);
    t.wait(0.3);
    t.say("<b>three</b>");
    EXPECT_TRUE(t.marked());
    EXPECT_EQ(t.balloon(), "&lt;i&gt;Ann&lt;/i&gt;: one");
    t.wait(1.5);  // 2.1 s
    EXPECT_EQ(t.balloon(), "Welcome Bob!") << "a line without a sender shows its text alone";
    t.wait(2.0);
    EXPECT_EQ(t.balloon(), "&lt;i&gt;Ann&lt;/i&gt;: &lt;b&gt;three&lt;/b&gt;");
    t.wait(1.8);
    EXPECT_TRUE(t.balloonShown());
    t.wait(0.3);  // 2 s after the third
    EXPECT_EQ(t.balloon(), "(hidden)");
    EXPECT_TRUE(t.marked()) << "the mark stays until the chat is opened";
}

// A fresh room is built for each row because the mark stays on once set and would leak into the
// next case.
TEST(RoomBottomBar, OnlyOthersLinesOfSwitchedOnKindsWhileThePanelIsClosedShow) {
    struct Row {
        const char* what;
        ChatTypeCode type;
        std::string from;
        bool publicOn, systemOn, panelOpen, setting;
        bool shows;
    };
    // The rows differ from the first in what they test: own lines, the public and system switches,
    // an open panel and the room chat setting each block a line. A gift line still shows with both
    // switches off, as neither of them covers it.
    const Row rows[] = {
        {"another's room line", ChatTypeCode::Room, "u2", true, true, false, true, true},
        {"the player's own line", ChatTypeCode::Room, "me", true, true, false, true, false},
        {"public, public off", ChatTypeCode::Public, "u2", false, true, false, true, false},
        {"public, public on", ChatTypeCode::Public, "u2", true, false, false, true, true},
        {"system, system off", ChatTypeCode::System, "u2", true, false, false, true, false},
        {"gift, both off", ChatTypeCode::Gift, "u2", false, false, false, true, true},
        {"panel open", ChatTypeCode::Room, "u2", true, true, true, true, false},
        {"room chat setting off", ChatTypeCode::Room, "u2", true, true, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        BarRoom t;
        auto chat = Rooms::get<IRoomChatModel>(t.view());
        chat->IsReceivePublicChat(row.publicOn);
        chat->IsReceiveSystemChat(row.systemOn);
        t.settings->roomChatView = row.panelOpen;
        t.settings->roomChat = row.setting;
        t.say("hi", row.type, row.from);
        // Much shorter than the two seconds a line stays up, so a hidden balloon means the line
        // was refused and not that it has expired.
        t.wait(0.2);
        EXPECT_EQ(t.balloonShown(), row.shows);
        EXPECT_EQ(t.marked(), row.shows);
    }
}

TEST(RoomBottomBar, AFloodOfLinesDropsTheOldestWaitingOnes) {
    Logged log;
    BarRoom t;
    for (int i = 1; i <= 25; ++i) {
        t.say("line " + std::to_string(i));
    }
    EXPECT_EQ(t.bar().ListMsg.size(), RoomMobileBottomView::kMaxQueuedLines);
    EXPECT_TRUE(log.has(log::Level::Warning, "oldest line dropped"));
    EXPECT_EQ(t.balloon(), "&lt;i&gt;Ann&lt;/i&gt;: line 1");
    t.wait(2.05);
    EXPECT_EQ(t.balloon(), "&lt;i&gt;Ann&lt;/i&gt;: line 6");
}

TEST(RoomBottomBar, ButtonsOpenThePanelAndTheFriendsScreenAndTheBarSlides) {
    BarRoom t;
    std::vector<ModuleEventItem> forwarded;
    // Catches what the bar sends to other modules; the list holds copies, so it can be read after
    // the event is gone.
    t.dispatcher().addListener(QRContextEvent::DISPATCH_TO.key(), [&](const ioc::Event& e) {
        if (const auto* item = e.dataAs<ModuleEventItem>()) {
            forwarded.push_back(*item);
        }
    });
    t.say("hi");
    ASSERT_TRUE(t.marked());
    t.bar().BtnRoomChat.get()->onClick();
    t.t.s.frame();
    EXPECT_NE(t.screen("UserListAndChatPrefab"), nullptr);
    EXPECT_TRUE(t.settings->roomChatView);
    EXPECT_FALSE(t.marked());
    EXPECT_EQ(t.sounds->played, std::vector<std::string>{"click"});
    // Two buttons are clicked but only one event is forwarded, and neither adds a sound to the one
    // from the chat button.
    t.bar().BtnFriend.get()->onClick();
    t.bar().BtnPrivateChat.get()->onClick();
    ASSERT_EQ(forwarded.size(), 1U);
    EXPECT_EQ(forwarded[0].ModuleKey, "FriendModule");
    EXPECT_EQ(forwarded[0].EventString, "prefab_add");
    // The cast needs the exact type: a string literal stored in its place would make it throw.
    EXPECT_EQ(std::any_cast<std::string>(forwarded[0].DataObject), "FriendPrefab");
    EXPECT_EQ(t.sounds->played.size(), 1U) << "friends plays no click";

    Logged log;
    // Sending by the plain key name lets a payload of the wrong type through, which the typed keys
    // would not. The bar must log and ignore both instead of failing.
    t.dispatcher().dispatch(RoomMobileBottomView::SHOW_ROOM_BOTTON.key(), std::string("yes"));
    t.dispatcher().dispatch(RoomChatEvent::RECEIVE_CHAT.key(), std::string("no line"));
    EXPECT_TRUE(log.has(log::Level::Warning, "show_room_botton ignored"));
    EXPECT_TRUE(log.has(log::Level::Warning, "not a chat line"));
    t.dispatcher().dispatch(RoomMobileBottomView::SHOW_ROOM_BOTTON, false);
    // The slide takes time, so the position is compared only after 0.6 seconds, and with a
    // tolerance.
    t.wait(0.6);
    EXPECT_NEAR(t.bar().Panel.get()->position().y, t.bar().OffPos.get()->position().y, 0.5);
    t.dispatcher().dispatch(RoomMobileBottomView::SHOW_ROOM_BOTTON, true);
    t.wait(0.6);
    EXPECT_NEAR(t.bar().Panel.get()->position().y, t.bar().OnPos.get()->position().y, 0.5);
}

TEST(RoomSettings, TheEditedRoomOrTheMessageThatRefusesIt) {
    protocol::RoomItem room = roomItem("R1", 4, true);
    room.Key = std::string("abc");
    room.Description = std::string("old one");
    const std::string keyError(RoomSettingView::KEY_ERROR);
    const std::string descriptionError(RoomSettingView::DESCRIPTION_ERROR);
    struct Row {
        std::string description, key, error, sentKey;
        bool isPrivate;
    };
    // A description is refused when empty, at two letters or with an exclamation mark; spaces and
    // underscores pass. Keys of 2 and 16 characters are refused, 3 and 15 pass. The room starts
    // with the key abc, so an empty key field means the key was removed and the room becomes
    // public.
    const Row rows[] = {
        {"", "", descriptionError, "", false},
        {"ab", "", descriptionError, "", false},
        {"bad!name", "", descriptionError, "", false},
        {"Good room", "ab", keyError, "", false},
        {"Good room", "abcdefghijklmnop", keyError, "", false},
        {"Good room", "abc", "", "abc", true},
        {"Good room", "", "", "", false},
        {"Good_room", "xyz", "", "xyz", true},
        {"abcdefghijklmno", "abcdefghijklmno", "", "abcdefghijklmno", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description + " / " + row.key);
        const auto edit = RoomSettingView::Edited(room, row.description, row.key);
        EXPECT_EQ(edit.error, row.error);
        // Either a room or an error comes back, not both, so a caller can decide on the presence
        // of the room.
        ASSERT_EQ(edit.room.has_value(), row.error.empty());
        if (edit.room) {
            EXPECT_EQ(edit.room->Name, "Table") << "the update carries the room's name";
            EXPECT_EQ(edit.room->Description, row.description);
            EXPECT_EQ(edit.room->Key, row.sentKey);
            EXPECT_EQ(edit.room->IsPrivate, row.isPrivate);
        }
    }
    // Here the field was empty to begin with, so leaving it empty is no change. Treating it like a
    // removed key would silently open a private room to everyone.
    protocol::RoomItem keyless = roomItem("R2", 4, true);  // private, key not known here
    const auto kept = RoomSettingView::Edited(keyless, "Good room", "");
    ASSERT_TRUE(kept.room);
    EXPECT_TRUE(kept.room->IsPrivate) << "an untouched field keeps the room's privacy";
    // A room whose own key is shorter than the rule allows: its untouched key
    // passes, a typed short key does not.
    protocol::RoomItem shortKey = roomItem("R3", 4, true);
    shortKey.Key = std::string("ab");
    const auto described = RoomSettingView::Edited(shortKey, "New words", "ab");
    ASSERT_TRUE(described.room) << described.error;
    EXPECT_EQ(described.room->Description, "New words");
    EXPECT_EQ(described.room->Key, "ab");
    EXPECT_TRUE(described.room->IsPrivate);
    EXPECT_EQ(RoomSettingView::Edited(shortKey, "New words", "xy").error, keyError);
}

TEST(RoomSettings, UpdateSendsSeventyNineAndARefusalIsShown) {
    UsersRoom t;
    std::vector<std::string> messages;
    t.dispatcher().addListener(MessageEvent::MESSAGE.key(), [&](const ioc::Event& e) {
        if (const auto* m = e.dataAs<MessageItem>()) {
            messages.push_back(m->Message);
        }
    });
    t.open("RoomSettingPrefab");
    auto* dialog = &t.viewOf<RoomSettingView>("RoomSettingPrefab");
    EXPECT_EQ(dialog->RoomNameInputField.get()->text(), "Table");
    EXPECT_EQ(dialog->RoomKeyInputField.get()->entry().contentType(), ui::ContentType::Password);
    // The refused attempt must neither close the dialog nor send anything; the count at the end of
    // the test covers the sending.
    dialog->RoomDescriptionInputField.get()->setText("x");
    dialog->UpdateButton.get()->onClick();
    EXPECT_EQ(dialog->ErrorText.get()->text(), RoomSettingView::DESCRIPTION_ERROR);
    dialog->RoomDescriptionInputField.get()->setText("Night table");
    dialog->RoomKeyInputField.get()->setText("moon");
    dialog->UpdateButton.get()->onClick();
    // The screen is gone after this frame, so the dialog pointer must not be used below.
    t.t.s.frame();
    EXPECT_EQ(t.screen("RoomSettingPrefab"), nullptr);
    const auto* sent = t.t.server->last(79);
    ASSERT_NE(sent, nullptr);
    const auto room = json::decode<protocol::RoomItem>(sent->text(60).value_or(""));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->Name, "Table");
    EXPECT_EQ(room->Description, "Night table");
    EXPECT_EQ(room->Key, "moon");
    EXPECT_TRUE(room->IsPrivate);
    EXPECT_EQ(sent->text(64), "R1");

    // The replies arrive after the dialog has closed, so the refusal has to be shown by something
    // that outlives it. The second reply carries the code 0 and must add no message.
    t.dispatcher().dispatch(79, std::any(reply(79, {{64, net::Value("R1")}}, 1, "Owners only.")));
    t.dispatcher().dispatch(79, std::any(reply(79, {{64, net::Value("R1")}}, 0)));
    EXPECT_EQ(messages, std::vector<std::string>{"Owners only."});

    // Each way out gets a newly opened dialog, because the one before is already removed. None of
    // them may send, so the count stays at the single update.
    for (auto member : {&RoomSettingView::CancelButton, &RoomSettingView::CloseButton,
                        &RoomSettingView::BackgroundButton}) {
        t.open("RoomSettingPrefab");
        (t.viewOf<RoomSettingView>("RoomSettingPrefab").*member).get()->onClick();
        t.t.s.frame();
        EXPECT_EQ(t.screen("RoomSettingPrefab"), nullptr);
    }
    EXPECT_EQ(t.t.server->count(79), 1);
}

// A sound model whose volume the test sets.
class SetVolume : public ::quorva::testing::HeardSounds {
  public:
    float volume = 0.5F;
    float Volume() const override { return volume; }
    // Announces every assignment, even of an equal value, so the listeners run before the call
    // returns.
    void Volume(float v) override {
        volume = v;
        change_.invoke();
    }
    VolumeChange& OnVolumeChange() override { return change_; }

  private:
    VolumeChange change_;
};

TEST(RoomSoundPlayer, OffMutesLoopsOneShotsStillPlayAndLoopsStopByExactName) {
    using Op = audio::RecordingDevice::Op;
    UsersRoom t;
    auto device = std::make_shared<audio::RecordingDevice>();
    auto sound = std::make_shared<SetVolume>();
    auto& in = t.view().Context()->injector();
    // Both values must be bound in the room before the sound screen opens, since that is when it
    // is wired up. From then on its click goes to this model, and the shared one from the scene
    // hears nothing.
    in.bindValue<audio::AudioDevice>(device);
    in.bindValue<ISoundModel>(sound);
    t.view().Context()->mediationBinder().bind<RoomSoundView, RoomSoundMediator>();
    Rooms::get<IViewModel>(t.view())->Prefabs()->push_back(
        Rooms::screen("RoomSoundPrefab", "RoomSoundPrefab"));
    t.open("RoomSoundPrefab");
    auto item = [](const std::string& name) {
        return RoomSoundItem{
            name, assets::AudioClip{name, "wav", std::make_shared<const assets::Bytes>(4, 1)}, true,
            0};
    };
    // Uses just the name of the typed key and sends a RoomSoundItem in place of the SoundItem that
    // the key declares, because the player needs the clip itself.
    auto play = [&](const ioc::Key<SoundItem>& key, const std::string& name) {
        t.dispatcher().dispatch(key.key(), std::any(item(name)));
    };
    play(SoundModel::PLAY_LOOP_SOUND, "spin");
    play(SoundModel::PLAY_LOOP_SOUND, "spin_fast");
    auto& view = t.viewOf<RoomSoundView>("RoomSoundPrefab");
    view.BtnSound.get()->onClick();  // off
    EXPECT_EQ(view.ImgSound.get()->sprite(), view.SprSoundOff);
    play(SoundModel::PLAY_LOOP_SOUND, "drum");
    play(SoundModel::PLAY_SOUND, "bell");
    Logged log;
    t.dispatcher().dispatch(SoundModel::PLAY_SOUND, SoundItem{"plain", std::nullopt, false, 0});
    EXPECT_TRUE(log.has(log::Level::Warning, "without a RoomSoundItem"));
    // Switching off sets the two running loops to zero, and drum starts at zero but does start, so
    // it can be heard once its volume is raised. The one-shot bell keeps the full 0.5. The plain
    // item without a clip leaves no entry.
    const std::vector<audio::RecordingDevice::Call> calls{
        {Op::Play, 1, "spin", 0.5F, true},   {Op::Play, 2, "spin_fast", 0.5F, true},
        {Op::Volume, 1, "spin", 0.0F, true}, {Op::Volume, 2, "spin_fast", 0.0F, true},
        {Op::Play, 3, "drum", 0.0F, true},   {Op::Play, 4, "bell", 0.5F, false}};
    EXPECT_EQ(device->calls(), calls);
    EXPECT_EQ(t.sounds->played.size(), 0U);
    EXPECT_EQ(sound->played, std::vector<std::string>{"click"});

    device->clear();
    sound->Volume(0.8F);
    // Three calls, one each for spin, spin_fast and drum; the one-shot bell is not among them.
    EXPECT_EQ(device->calls().size(), 3U) << "a volume change while off sets the loops anyway";
    // Matching by prefix would stop spin_fast as well, which is why both names are in play.
    t.dispatcher().dispatch(SoundModel::STOP_LOOP_SOUND, std::string("spin"));
    EXPECT_EQ(device->looping(), (std::vector<std::string>{"spin_fast", "drum"}));
    EXPECT_EQ(view.SoundPool.get()->childCount(), 1U);
    play(SoundModel::PLAY_LOOP_SOUND, "again");
    EXPECT_EQ(view.SoundPool.get()->childCount(), 0U) << "a pooled source is reused";
}

}  // namespace
}  // namespace quorva::common::testing
