/*
 * Provides the shared ground for room tests: fakes for the services a room uses, small builders
 * for protocol items, and a fixture that opens rooms under a main context. Rooms binds its
 * services across contexts when it is built, makeRoom then prepares a room with its load item,
 * views and event notes, and openRoom starts it. Events dispatched on a room end up as text in one
 * list shared by the rooms of a fixture. Replies come from the test or from a connected link, as
 * the fixture itself sends none.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/context/EventNames.h"
#include "common/context/IModuleModel.h"
#include "common/crosscontext/IBankModel.h"
#include "common/crosscontext/IFriendListModel.h"
#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "common/models/LobbyModels.h"
#include "common/models/MainUserModel.h"
#include "common/rooms/RoomBindings.h"
#include "common/rooms/RoomChatModel.h"
#include "common/rooms/RoomEvent.h"
#include "common/rooms/RoomModuleContext.h"
#include "common/rooms/RoomStateMachine.h"
#include "common/rooms/RoomUserListModel.h"
#include "common/service/IQuorvaServerService.h"
#include "economy/bank/BankModel.h"
#include "main/modules/ModuleModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/Event.h"
#include "protocol/shared/Request.h"
#include "protocol/shared/Response.h"
#include "protocol/shared/ServerCodes.h"
#include "tests/common/screens/ScreensFixture.h"
#include "tests/support/FakeMainMachine.h"
#include "tests/support/FakePrefs.h"
#include "tests/support/RecordingServer.h"
#include "tests/support/ServerMessages.h"

namespace quorva::common::testing {

using RecordingServer = ::quorva::testing::RecordingServer;
using FakeMainMachine = ::quorva::testing::FakeMainMachine;

using FakePrefs = ::quorva::testing::FakePrefs;
using ::quorva::testing::params;
using ::quorva::testing::pushed;
using ::quorva::testing::reply;

// The real bank, counting its announced updates.
class FakeBank : public economy::BankModel {
  public:
    int updates = 0;
    // An update without an item is passed on but not counted. The count rises before the base
    // method runs, so code called from there sees the new number.
    void UpdateItem(const std::optional<protocol::BankItem>& item) override {
        if (item) {
            ++updates;
        }
        BankModel::UpdateItem(item);
    }
    void UpdateCredit(std::int64_t credit) override {
        ++updates;
        BankModel::UpdateCredit(credit);
    }
};

// Answers IsBlockedByMe from a list; holds no entries.
class FakeFriends : public common::IFriendListModel {
  public:
    std::vector<std::string> blocked;
    // Keys must match exactly, including case.
    bool IsBlockedByMe(const std::string& key) const override {
        return std::find(blocked.begin(), blocked.end(), key) != blocked.end();
    }
    // Returns a reference, so the empty list has to be a member that lives as long as the fake.
    const std::vector<common::FriendEntry>& Friends() const override { return none_; }
    void Friends(std::vector<common::FriendEntry>) override {}
    common::FriendEntry GetFriend(const std::string&, const std::string&) const override {
        return nullptr;
    }
    common::FriendEntry GetFriend_2(const std::string&) const override { return nullptr; }
    void AddFriends(const std::vector<protocol::FriendItem>&) override {}
    void AddFriend(const protocol::FriendItem&) override {}
    void RemoveFriend(const protocol::FriendItem&) override {}
    void UpdateFriend(const protocol::FriendItem&) override {}
    void UpdateFrienData(const protocol::FriendItem&) override {}
    bool IsFriend(const std::string&, const std::string&) const override { return false; }
    bool IsAcceptedFriend(const std::string&, const std::string&) const override { return false; }
    void RemoveAcceptedFriend(const std::string&, const std::string&) override {}
    void RemovePendingFriend(const std::string&, const std::string&) override {}
    void RemoveAllPendingFriend() override {}
    void UpdateLastMessage(const protocol::ChatItem&) override {}
    void Clear() override {}

  private:
    std::vector<common::FriendEntry> none_;
};

// A game room with nothing of its own.
class TestRoom : public RoomModuleContext {
  public:
    using RoomModuleContext::RoomModuleContext;

  protected:
    // The base bindings come first; the room start is bound on top of them.
    void mapBindings() override {
        RoomModuleContext::mapBindings();
        bindRoomStart<>();
    }
};
using TestRoomView = ModuleContextViewOf<TestRoom>;

// Collects log lines with their levels while alive.
struct Logged {
    std::vector<std::pair<log::Level, std::string>> lines;
    // The sink is global and holds this object's address. Do not copy or move a Logged, and do not
    // nest two: the inner one takes over the lines, and its end leaves the outer one with none.
    Logged() {
        log::setSink([this](log::Level level, std::string_view line) {
            // The text is copied because the view need not stay valid after the call.
            lines.emplace_back(level, std::string(line));
        });
    }
    ~Logged() { log::setSink({}); }
    // The level must be equal, not merely as severe; the text may stand anywhere in the line.
    bool has(log::Level level, std::string_view part) const {
        for (const auto& [l, line] : lines) {
            if (l == level && line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

inline protocol::UserItem user(std::string key, std::string name, std::string role = {}) {
    protocol::UserItem u;
    u.UserKey = std::move(key);
    u.UserName = std::move(name);
    // Without a role, Roles stays unset instead of becoming an empty list.
    if (!role.empty()) {
        protocol::RoleItem r;
        r.slug = std::move(role);
        u.Roles = std::vector<protocol::RoleItem>{r};
    }
    return u;
}

inline protocol::RoomItem roomItem(std::string id, std::int32_t type, bool isPrivate = false) {
    protocol::RoomItem room;
    room.RoomID = std::move(id);
    room.RoomType = type;
    room.Name = "Table";
    room.IsPrivate = isPrivate;
    return room;
}

// By default this is a room line without a sender; pass one where the model has to judge who is
// speaking.
inline protocol::ChatItem line(std::string text, std::optional<protocol::UserItem> sender = {},
                               protocol::ChatTypeCode type = protocol::ChatTypeCode::Room) {
    protocol::ChatItem item;
    item.Type = type;
    item.Text = std::move(text);
    item.SenderUserItem = std::move(sender);
    return item;
}

// Main, its shared services and screens; rooms open as the loader opens
// them, with one view variant whose screens are built in.
struct Rooms : Screens {
    // Kept as concrete types so that tests can read what the fakes recorded; the injector receives
    // the same objects under their interfaces.
    std::shared_ptr<RecordingServer> server = std::make_shared<RecordingServer>();
    std::shared_ptr<FakeMainMachine> machine = std::make_shared<FakeMainMachine>();
    std::shared_ptr<main::ModuleModel> modules = std::make_shared<main::ModuleModel>();
    std::shared_ptr<protocol::LoginItem> login = std::make_shared<protocol::LoginItem>();
    std::shared_ptr<FakePrefs> prefs = std::make_shared<FakePrefs>();
    std::shared_ptr<FakeBank> bank = std::make_shared<FakeBank>();
    std::shared_ptr<MainUserModel> mainUser;
    std::vector<std::string> heard;

    Rooms() {
        InstallRoomBindings(*s.setup);
        // Preferences and injector share one login item, so a change made by a room shows up in
        // both.
        prefs->login = login;
        auto& in = s.main.Context()->injector();
        in.bindCrossContextValue<IQuorvaServerService>(server);
        in.bindCrossContextValue<common::IMainStateMachine>(machine);
        in.bindCrossContextValue<IModuleModel>(modules);
        in.bindCrossContextValue<protocol::LoginItem>(login);
        in.bindCrossContextValue<common::IPlayerPrefsService>(prefs);
        in.bindCrossContextValue<common::IBankModel>(bank);
        // Made by the injector, after the services above are bound, so that they can be resolved
        // for it. It is then bound itself for the rooms to find.
        mainUser = in.make<MainUserModel>();
        in.bindCrossContextValue<IMainUserModel>(mainUser);
        mainUser->UserItem(std::make_shared<protocol::UserItem>(user("me", "Me")));
        for (const char* path :
             {"Rooms/Game", "Rooms/RoomJoin", "Rooms/Waiting", "Rooms/RoomError", "Rooms/BuyIn",
              "Rooms/Chat", "Rooms/Clock", "Rooms/Loading", "Rooms/UserListAndChat"}) {
            builtIn(path);
        }
        // The frame needs a template of its own because it has a child: ChatPrefab names
        // FrameLayer as its parent layer.
        auto frame = engine::GameObject::makeTemplate("frame");
        frame->createChild("FrameLayer");
        resources->addTemplate("Rooms/RoomFrame", std::move(frame));
    }
    // Rooms still open end while the fakes and notes they use are alive.
    ~Rooms() {
        // The main context is skipped, as only rooms are ended here. The frame that follows lets
        // their removal finish before members are destroyed.
        for (auto* view : s.registry->Contexts()) {
            if (view->Id() != "MainModule") {
                view->Dispatcher().dispatch(QRContextEvent::DESTROY);
            }
        }
        s.frame();
    }

    // The url is relative to the Rooms base, so "Waiting" belongs to the built-in "Rooms/Waiting".
    // A screen without a layer name gets an empty one.
    static protocol::PrefabItem screen(std::string name, std::string url, bool autoLoad = false,
                                       std::string layer = {}) {
        protocol::PrefabItem p;
        p.Name = std::move(name);
        p.Url = std::move(url);
        p.ResourceBaseUrl = std::string("Rooms");
        p.ParentLayerName = std::move(layer);
        p.IsAutoLoad = autoLoad;
        return p;
    }
    // The id serves as the name too. Chat and clock load by themselves, the chat inside the
    // frame's layer; the other screens appear when asked for.
    static ViewItemPtr variant(std::string id) {
        auto view = std::make_shared<protocol::ViewItem>();
        view->Id = id;
        view->Name = id;
        view->Prefabs = std::vector<protocol::PrefabItem>{
            screen("RoomFramePrefab", "RoomFrame"),
            screen("GamePrefab", "Game"),
            screen("RoomJoinPrefab", "RoomJoin"),
            screen("WaitingPrefab", "Waiting"),
            screen("RoomErrorPrefab", "RoomError"),
            screen("BuyInPrefab", "BuyIn"),
            screen("LoadingPrefab", "Loading"),
            screen("UserListAndChatPrefab", "UserListAndChat"),
            screen("ChatPrefab", "Chat", true, "FrameLayer"),
            screen("ClockPrefab", "Clock", true),
        };
        return view;
    }

    // A room context as the loader makes it, not yet started.
    template <class View = TestRoomView>
    ModuleContextView& makeRoom(const protocol::RoomItem& room) {
        // RoomID must be set, since it is dereferenced and becomes the context id. The type is
        // narrowed to eight bits, so keep it between 0 and 255: 5 stays 5, but 261 would also
        // become 5.
        auto& view = s.addModule<View>(*room.RoomID, &s.mainObject,
                                       static_cast<std::uint8_t>(room.RoomType));
        auto& in = view.Context()->injector();
        auto load = std::make_shared<LoadModuleItem>();
        load->ModuleCode = static_cast<std::uint8_t>(room.RoomType);
        load->ContextId = *room.RoomID;
        load->DefaultData = room;
        // Bound in the room's own injector, not across contexts, so rooms open side by side keep
        // their own load items.
        in.bindValue(load);
        auto views = in.template get<IViewModel>();
        // Two variants are added and "phone" is made active, so the room has its screens before it
        // starts.
        views->ADD(variant("phone"));
        views->ADD(variant("tablet"));
        views->SetActiveViewItem("phone");
        // The notes are attached before the room starts, otherwise ROOM_START would be missed.
        for (const char* name : {"ROOM_START", "ROOM_STOP", "quick_message", "main_message",
                                 "error_message", "room_receive_chat"}) {
            note(view, name);
        }
        return view;
    }
    // A room that has started its life cycle (status asked).
    template <class View = TestRoomView>
    ModuleContextView& openRoom(const protocol::RoomItem& room) {
        auto& view = makeRoom<View>(room);
        // Dispatching this event by hand takes the place of the asset loading. On return the room
        // is in its waiting state, with the status request made and the overlay shown.
        view.Dispatcher().dispatch("module_state_load_asset_success");
        return view;
    }

    // Writes each event as id, colon and name, followed by an equals sign and the text if it
    // carries one: "R1:ROOM_START" or "R1:quick_message=No seat". The name is kept as a view, so
    // pass a literal or other text that outlives the room.
    void note(ModuleContextView& view, std::string_view name) {
        const std::string id = view.Id();
        // Holds the fixture's address, one reason why rooms have to end before the fixture does.
        view.Dispatcher().addListener(name, [this, id, name](const ioc::Event& e) {
            std::string entry = id + ":" + std::string(name);
            if (auto text = e.text()) {
                entry += "=" + std::string(*text);
            }
            heard.push_back(entry);
        });
    }
    // Compares whole entries, so an event that carried text is not found by its name alone.
    bool heardEntry(const std::string& entry) const {
        return std::find(heard.begin(), heard.end(), entry) != heard.end();
    }

    // Looks in the given room's injector, so two open rooms can give different objects for the
    // same type.
    template <class T>
    static std::shared_ptr<T> get(ModuleContextView& view) {
        return view.Context()->injector().get<T>();
    }
    static RoomStates state(ModuleContextView& view) {
        return get<IRoomStateMachine>(view)->States().state();
    }
    // True while the room holds the named screen, whether it was loaded automatically or on
    // request.
    static bool shows(ModuleContextView& view, const std::string& name) {
        return prefabs(view).Prefab(name) != nullptr;
    }
    // Turns false once an ended room has left the registry, which can take a frame after DESTROY.
    bool registered(const std::string& id) const { return s.registry->Context(id) != nullptr; }
};

}  // namespace quorva::common::testing
