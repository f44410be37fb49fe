/*
 * Builds the room in which the chat, user and bottom bar tests run, with real views and templates
 * but settings and sounds held in memory. UsersRoom first installs the view classes, then
 * publishes the templates, binds the shared models in the main context and opens the room, and
 * last points the room's screen list at those templates. No listed screen loads by itself: a test
 * calls open, then reaches the view with viewOf. The settings and sound objects are shared with
 * the running room, so a test can change or read them at any time.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigModel.h"
#include "common/crosscontext/ISettingModel.h"
#include "common/room_views/bottom/BottomInstall.h"
#include "common/room_views/chat/ChatInstall.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "common/room_views/users/UsersInstall.h"
#include "common/rooms/RoomModels.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "main/chat/ChatRows.h"
#include "main/requests/UserRequestBindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/ContentTheme.h"
#include "tests/support/HeardSounds.h"

namespace quorva::common::testing {

// The player's display switches in memory.
class MemorySettings : public ISettingModel {
  public:
    // Only these two switches and the menu list hold state. The other switches answer with fixed
    // values and ignore what is set, so a test cannot turn them.
    bool roomChatView = false;
    bool roomChat = true;
    bool OnShowRoomChatView() const override { return roomChatView; }
    void OnShowRoomChatView(bool value) override { roomChatView = value; }
    bool OnShowGlobalChatView() const override { return false; }
    void OnShowGlobalChatView(bool) override {}
    bool IsRoomChat() const override { return roomChat; }
    void IsRoomChat(bool value) override { roomChat = value; }
    bool IsGlobalChat() const override { return true; }
    void IsGlobalChat(bool) override {}
    bool IsMiniGift() const override { return true; }
    void IsMiniGift(bool) override {}
    bool IsFullscreenGift() const override { return true; }
    void IsFullscreenGift(bool) override {}
    // Returns the stored list itself, so changes made through the reference stay.
    std::vector<SettingItem>& ListMenuItem() override { return items_; }
    void ListMenuItem(std::vector<SettingItem> items) override { items_ = std::move(items); }
    void ADD(SettingItem item) override { items_.push_back(std::move(item)); }
    void CLEAR() override { items_.clear(); }

  private:
    std::vector<SettingItem> items_;
};

// A room whose phone variant holds the shipped room screens: the bottom
// bar, the list-and-chat panel with the list and the chat, the user card
// and room settings. The main context kicks through the lobby's requests.
struct UsersRoom {
    // Declared first and so destroyed last: it holds the contexts and the scene that everything
    // below refers to.
    Rooms t;
    std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
    std::shared_ptr<::quorva::testing::HeardSounds> sounds =
        std::make_shared<::quorva::testing::HeardSounds>();
    // Points to the room opened in the constructor and does not own it.
    ModuleContextView* room = nullptr;

    static constexpr const char* kScreens[] = {"MobileRoomBottom",   "UserListAndChatPrefab",
                                               "UserListPrefab",     "ChatPrefab",
                                               "RoomUserInfoPrefab", "RoomSettingPrefab"};

    UsersRoom() {
        // The installs and class registrations come before any screen is opened, since templates
        // can only be turned into objects whose classes are known.
        InstallRoomChat(*t.s.setup);
        InstallRoomUsers(*t.s.setup);
        InstallRoomScreens(*t.s.setup);
        InstallRoomBottom(*t.s.setup);
        main::InstallChatRows(*t.s.setup);
        RegisterViewObjectClasses(t.s.setup->classes());
        t.s.mainObject.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        ui::TemplateLibrary library;
        library.setTheme(::quorva::testing::contentTheme(QUORVA_SOURCE_DIR "/content"));
        const std::filesystem::path packs = QUORVA_SOURCE_DIR "/content/packs/common/templates";
        // The call returns a list of texts that must be empty; comparing with an empty list prints
        // its entries when the check fails.
        EXPECT_EQ(library.addFolder(packs), std::vector<std::string>{});
        library.publish(*t.resources, "Rooms/");
        auto& in = t.s.main.Context()->injector();
        auto config = std::make_shared<ConfigModel>();
        config->ChatConfig(std::make_shared<ChatConfigItem>(ChatConfigItem{20}));
        // Bound in the main context before the room opens, so that the room's models and views can
        // find them from the start.
        in.bindCrossContextValue<IConfigModel>(config);
        in.bindCrossContextValue<ISettingModel>(settings);
        in.bindCrossContextValue<ISoundModel>(sounds);
        main::mapUserRequests(t.s.main.Context()->commandBinder());
        t.s.main.Context()->bridge().bind(SecurityEvent::KICK_USER);
        // Everything above must be ready by now; the screen list edited below exists only once the
        // room is open.
        room = &t.openRoom(roomItem("R1", 4));
        auto views = Rooms::get<IViewModel>(*room);
        views->PrefabItem("GamePrefab")->Url = std::string("StandInTablePrefab");
        // A screen the room already lists is redirected to its own template, freed from its layer
        // and kept from loading by itself, so that a test decides when it opens. One it does not
        // list is added.
        for (const auto* name : kScreens) {
            if (auto* item = views->PrefabItem(name)) {
                item->Url = std::string(name);
                item->ParentLayerName = std::string();
                item->IsAutoLoad = false;
            } else {
                views->Prefabs()->push_back(Rooms::screen(name, name));
            }
        }
    }

    ModuleContextView& view() { return *room; }
    ioc::EventDispatcher& dispatcher() { return room->Dispatcher(); }
    std::shared_ptr<IRoomUserListModel> users() { return Rooms::get<IRoomUserListModel>(*room); }
    // Opens a screen as the game does, by an event, and then runs one frame. The stretching starts
    // at the screen's parent and stops below the main object, so the screen keeps its own layout.
    // If the screen was not made, only the frame runs.
    void open(const std::string& name) {
        dispatcher().dispatch(PrefabEvent::ADD, name);
        // The stand-in frame's layers fill the screen.
        if (auto* made = screen(name)) {
            for (auto* up = made->parent(); up != nullptr && up != &t.s.mainObject;
                 up = up->parent()) {
                auto& r = ui::RectTransform::of(*up);
                r.setAnchorMin({0, 0});
                r.setAnchorMax({1, 1});
                r.setSizeDelta({0, 0});
            }
        }
        t.s.frame();
    }
    engine::GameObject* screen(const std::string& name) {
        return Rooms::prefabs(*room).Prefab(name);
    }
    // V has to sit on the screen's top object, as children are not searched. The screen must have
    // been opened first.
    template <class V>
    V& viewOf(const std::string& name) {
        auto* object = screen(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->getComponent<V>();
    }
    // Every name dispatched on the room from now on, with its text data.
    std::vector<std::string>& record(std::vector<const char*> names) {
        t.heard.clear();
        for (const auto& name : names) {
            t.note(*room, name);
        }
        return t.heard;
    }
};

// Extends the fixture's plain user with the two fields that the user list tests vary; the hand
// value is passed through unchecked.
inline protocol::UserItem raised(std::string key, std::string name, std::int32_t hand,
                                 bool mc = false) {
    auto u = user(std::move(key), std::move(name));
    u.RaiseDropHand = hand;
    u.IsMc = mc;
    return u;
}

}  // namespace quorva::common::testing
