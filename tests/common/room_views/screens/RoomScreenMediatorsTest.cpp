/*
 * Runs the room screens with the shipped templates inside a test room and checks what the player
 * sees and what is sent. Each test makes a room, adds a screen by dispatching its name, lets
 * frames pass, then presses buttons or dispatches events and reads the views. Requests are caught
 * by listeners on the room's dispatcher or counted at the fake server. The room has three layout
 * variants, a, b and c, with a active at first; a test that needs another one selects it before
 * adding the frame, because the frame's template comes from the active variant.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/models/BaseClockModel.h"
#include "common/room_views/screens/CountDownClockView.h"
#include "common/room_views/screens/GameFrameView.h"
#include "common/room_views/screens/GameViewCellView.h"
#include "common/room_views/screens/GameViewSwitcherView.h"
#include "common/room_views/screens/RoomBuyInMediator.h"
#include "common/room_views/screens/RoomJoinView.h"
#include "common/room_views/screens/RoomMobileLeaveView.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/ContentTheme.h"

namespace quorva::common::testing {
namespace {

// Knows one built-in picture.
class Pictures : public ui::SpriteSource {
  public:
    ui::SpritePtr classic = std::make_shared<const ui::Sprite>();
    // Any other name gives null, so a test can tell a missing picture from a found one by
    // comparing pointers.
    ui::SpritePtr sprite(std::string_view name) const override {
        return name == "views/classic" ? classic : nullptr;
    }
};

// A room whose variants use the shipped room templates, with the room
// screens' mediations bound.
struct ScreenRooms : Rooms {
    std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
    // Entries read "remove <prefab>" and "change <variant id>". One list serves both events
    // because their relative order is what the switcher test checks.
    std::vector<std::string> order;  // "prefab_remove" and "change_view" as they come

    ScreenRooms() {
        // The room screens are installed before the template library is built on the same setup's
        // classes, since the templates refer to the components of those screens.
        InstallRoomScreens(*s.setup);
        const auto content = std::filesystem::path(QUORVA_SOURCE_DIR) / "content";
        ui::TemplateLibrary library(s.setup->classes());
        library.setTheme(::quorva::testing::contentTheme(content));
        library.addFolder(content / "packs/common/templates/RoomView/Prefabs");
        // The prefix has to match the ResourceBaseUrl that shipped() puts on a prefab, otherwise a
        // screen would not find its template.
        library.publish(*resources, "RoomView/Prefabs/");
        // Bound across contexts on the main context, so that views in a room's own context receive
        // these pictures.
        s.main.Context()->injector().bindCrossContextValue<ui::SpriteSource>(pictures);
    }

    static protocol::PrefabItem shipped(std::string name, std::string url) {
        protocol::PrefabItem p = screen(std::move(name), std::move(url));
        // Turns the item from the fixture's own screen into one that loads from the published
        // templates.
        p.ResourceBaseUrl = std::string("RoomView/Prefabs");
        return p;
    }
    // Variant id with the frame template, its icon, and the switcher when asked.
    static ViewItemPtr layout(std::string id, std::string frame, std::string icon, bool switcher) {
        auto view = variant(id);
        view->Name = "Layout " + id;
        view->IconString = std::move(icon);
        auto& screens = *view->Prefabs;
        // The first entry is taken to be the frame. Its name stays RoomFramePrefab for either
        // template, so the tests look up the frame by one name whichever variant is active.
        screens[0] = shipped("RoomFramePrefab", std::move(frame));
        // Join and buy-in entries are replaced in place, which keeps one entry per name. New
        // entries are appended after the loop, as growing the vector inside it would invalidate
        // the iteration.
        for (auto& p : screens) {
            if (p.Name == "RoomJoinPrefab") {
                p = shipped("RoomJoinPrefab", "RoomJoinPrefab");
            }
            if (p.Name == "BuyInPrefab") {
                p = shipped("BuyInPrefab", "RoomBuyInPrefab");  // the desktop dialog
            }
        }
        screens.push_back(shipped("MobileRoomLeave", "MobileRoomLeave"));
        if (switcher) {
            screens.push_back(shipped("GameViewSwitcherPrefab", "GameViewSwitcherPrefab"));
        }
        return view;
    }
    ModuleContextView& room(const protocol::RoomItem& item) {
        auto& view = makeRoom(item);
        auto views = get<IViewModel>(view);
        // The variants that makeRoom set up are cleared first, so the switcher lists exactly these
        // three, in this order.
        views->CLEAR();
        views->ADD(layout("a", "RoomFramePrefab", "views/classic", true));
        views->ADD(layout("b", "GameFramePrefab", "", true));
        // Variant c covers two failures at once: an icon name that Pictures does not know, and no
        // switcher screen to open.
        views->ADD(layout("c", "RoomFramePrefab", "views/missing", false));
        views->SetActiveViewItem("a");
        // The listeners capture this fixture, so it has to outlive the room's dispatches and must
        // not be moved.
        view.Dispatcher().addListener(PrefabEvent::REMOVE, [this](const std::string& name) {
            order.push_back("remove " + name);
        });
        view.Dispatcher().addListener(GameEvent::CHANGE_VIEW, [this](const protocol::ViewItem& v) {
            order.push_back("change " + v.Id.value_or(""));
        });
        return view;
    }
    void add(ModuleContextView& view, const std::string& name) {
        view.Dispatcher().dispatch(PrefabEvent::ADD, name);
        // Gives the screen two frames to be created and mediated before a test looks for its view.
        s.frame(2);
    }
    template <class V>
    static V* viewIn(ModuleContextView& view, const std::string& screen) {
        // Null when the screen is not there as well as when it lacks the view, so callers assert
        // on the result before using it.
        auto* object = prefabs(view).Prefab(screen);
        return object != nullptr ? object->getComponentInChildren<V>(true) : nullptr;
    }
};

TEST(GameViewSwitcher, ListsEveryVariantAndChoosingRemovesItBeforeTheChange) {
    ScreenRooms t;
    auto& room = t.room(roomItem("R1", 4));
    t.add(room, "RoomFramePrefab");
    auto* frame = Rooms::prefabs(room).Prefab("RoomFramePrefab");
    ASSERT_NE(frame, nullptr);
    frame->findDescendant("BtnChangeView")->getComponent<ui::Button>()->press();
    t.s.frame(2);
    auto* list = ScreenRooms::viewIn<GameViewSwitcherView>(room, "GameViewSwitcherPrefab");
    ASSERT_NE(list, nullptr) << "the stand-alone button opens the switcher";

    // Three cells of 500 in the order of the view descriptions, icons by name.
    auto* content = list->myScroller.get()->gameObject().findDescendant("Content");
    // Inactive children and children without a cell view are left out, so the count below covers
    // the visible cells alone.
    std::vector<GameViewCellView*> cells;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        if (auto* cell = content->child(i)->getComponent<GameViewCellView>();
            cell != nullptr && content->child(i)->activeSelf()) {
            cells.push_back(cell);
        }
    }
    ASSERT_EQ(cells.size(), 3U);
    const char* names[] = {"Layout a", "Layout b", "Layout c"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->ViewName.get()->text(), names[i]);
        EXPECT_EQ(list->cellSize(*list->myScroller.get(), static_cast<int>(i)), 500);
    }
    EXPECT_EQ(cells[0]->viewImage.get()->sprite(), t.pictures->classic);
    EXPECT_EQ(cells[1]->viewImage.get()->sprite(), nullptr) << "no icon";
    EXPECT_EQ(cells[2]->viewImage.get()->sprite(), nullptr) << "no such picture";

    cells[1]->changeButton.get()->press();
    // Checked before any frame runs: the removals and the change all happen within the press. The
    // list is complete from the start of the test, so opening the switcher added nothing to it.
    EXPECT_EQ(t.order, (std::vector<std::string>{"remove GameViewSwitcherPrefab",
                                                 "remove RoomFramePrefab", "change b"}))
        << "the switcher goes first, then the change takes the frame";
    // The change replaces the frame, which takes several frames, and the cell and list pointers
    // taken above must not be used after it.
    t.s.frame(15);
    EXPECT_EQ(Rooms::get<IViewModel>(room)->ActiveViewItem()->Id, "b");
    EXPECT_FALSE(Rooms::shows(room, "GameViewSwitcherPrefab"));

    // The new frame's own button opens the switcher too; closing changes nothing.
    for (const char* closer : {"Background", "BtnClose"}) {
        SCOPED_TRACE(closer);
        // Looked up again in each round under the same screen name. Variant b uses the other frame
        // template, so the view type differs from the first part of the test.
        auto* gameFrame = ScreenRooms::viewIn<GameFrameView>(room, "RoomFramePrefab");
        ASSERT_NE(gameFrame, nullptr);
        gameFrame->changeViewButton.get()->press();
        t.s.frame(2);
        ASSERT_TRUE(Rooms::shows(room, "GameViewSwitcherPrefab"));
        // Cleared after opening, so the comparison below sees only what closing does: one removal
        // and no change of view.
        t.order.clear();
        Rooms::prefabs(room)
            .Prefab("GameViewSwitcherPrefab")
            ->findDescendant(closer)
            ->getComponent<ui::Button>()
            ->press();
        t.s.frame(2);
        EXPECT_FALSE(Rooms::shows(room, "GameViewSwitcherPrefab"));
        EXPECT_EQ(t.order, std::vector<std::string>{"remove GameViewSwitcherPrefab"});
    }
}

TEST(GameViewSwitcher, AVariantWithoutASwitcherOpensNothing) {
    ScreenRooms t;
    auto& room = t.room(roomItem("R1", 4));
    // Selected before the frame is added, so the frame and its button belong to the variant that
    // has no switcher.
    Rooms::get<IViewModel>(room)->SetActiveViewItem("c");
    t.add(room, "RoomFramePrefab");
    Logged logged;
    Rooms::prefabs(room)
        .Prefab("RoomFramePrefab")
        ->findDescendant("BtnChangeView")
        ->getComponent<ui::Button>()
        ->press();
    t.s.frame(2);
    EXPECT_FALSE(Rooms::shows(room, "GameViewSwitcherPrefab"));
    EXPECT_TRUE(logged.has(log::Level::Info, "AddPrefabCommand::Execute Error"));
    // The failed request is logged and nothing more: the room itself stays registered.
    EXPECT_TRUE(t.registered("R1"));
}

TEST(CountDownClock, ShowsTheRoomClockAtOnceThenEveryUpdate) {
    ScreenRooms t;
    auto& room = t.room(roomItem("R1", 4));
    Rooms::get<IViewModel>(room)->SetActiveViewItem("b");
    // Set before the clock view exists. No update event follows, so the 12 below can come only
    // from the view reading the model as it starts.
    room.Context()->injector().get<ICountDownClockModel>(GameClockModel::NAME)->CurrentTime(12);
    t.add(room, "RoomFramePrefab");
    auto* clock = ScreenRooms::viewIn<CountDownClockView>(room, "RoomFramePrefab");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->TimeText.get()->text(), "12") << "before any tick";
    room.Dispatcher().dispatch("clock_update", std::int32_t{7});
    EXPECT_EQ(clock->TimeText.get()->text(), "7");
    Logged logged;
    // A text and an event without data are both refused with a warning, and the last good value
    // stays on display.
    room.Dispatcher().dispatch("clock_update", std::string("soon"));
    room.Dispatcher().dispatch("clock_update");
    EXPECT_EQ(clock->TimeText.get()->text(), "7");
    EXPECT_TRUE(logged.has(log::Level::Warning, "clock_update needs whole seconds"));
}

TEST(RoomBuyInDesktop, SendsAWholeClampedAmountAndStaysOpenOnARefusal) {
    ScreenRooms t;
    auto item = roomItem("R1", 4);
    // With the credit of 4,000 set below, these limits leave 6,000 to 46,000 to buy, the same
    // figures as in the arithmetic tests.
    item.WithdrawMin = 10000;
    item.WithdrawMax = 50000;
    auto& room = t.room(item);
    room.Dispatcher().dispatch("module_state_load_asset_success");
    // Bound before the dialog is added, so that its view is served by the desktop mediator when it
    // appears.
    room.Context()->mediationBinder().bind<RoomBuyInView, RoomBuyInMediator>();
    Rooms::get<IRoomBuyInModel>(room)->CurrentGameCredit(4000);
    protocol::BankItem bank;
    bank.Coin = 100000;
    t.bank->UpdateItem(bank);
    int asked = 0;
    std::vector<std::int64_t> sent;
    room.Dispatcher().addListener(ioc::keyOf(protocol::RoomOperationCode::RoomBuyInRequest),
                                  [&] { ++asked; });
    room.Dispatcher().addListener(ioc::keyOf(protocol::RoomOperationCode::RoomBuyIn),
                                  [&](const ioc::Event& e) { sent.push_back(*e.number()); });
    t.add(room, "BuyInPrefab");
    auto* view = ScreenRooms::viewIn<RoomBuyInView>(room, "BuyInPrefab");
    ASSERT_NE(view, nullptr);
    // Opening the dialog asks the server for the buy-in data once, without a press.
    EXPECT_EQ(asked, 1);

    room.Dispatcher().dispatch(IBankModel::BANK_UPDATE, bank);
    auto& slider = *view->slider.get();
    // The slider spans the room's own limits, not the range left after the credit. That is why the
    // amount still has to be clamped when it is sent.
    EXPECT_FLOAT_EQ(slider.minValue(), 10000);
    EXPECT_FLOAT_EQ(slider.maxValue(), 50000);
    EXPECT_FLOAT_EQ(slider.value(), 25000);
    EXPECT_EQ(view->BankText.get()->text(), "$100000");
    Logged logged;
    // A payload of the wrong type is reported as an error rather than read as a bank.
    room.Dispatcher().dispatch(IBankModel::BANK_UPDATE, std::string("no bank"));
    EXPECT_TRUE(logged.has(log::Level::Error, "needs a BankItem"));

    slider.setValue(50000);  // above what the table still takes (46,000)
    view->buyButton.get()->press();
    // The half is rounded to even, so 25,000.5 is sent as 25,000. Together with the clamped 50,000
    // this gives the two amounts below.
    slider.setValue(25000.5f);
    view->buyButton.get()->press();
    EXPECT_EQ(sent, (std::vector<std::int64_t>{46000, 25000}));
    // The cover lies over the dialog while the answer is awaited, and the refusal below takes it
    // off so that the player can try again.
    EXPECT_TRUE(view->cover.get()->activeSelf());

    room.Dispatcher().dispatch(RoomEvent::BUYIN_FAIL.key(), std::string("Not <b>now</b>"));
    EXPECT_FALSE(view->cover.get()->activeSelf());
    // The server's message is shown as plain text, so its tags must not reach the label as markup.
    EXPECT_EQ(view->ErrorText.get()->text().find("<b>"), std::string::npos);
    t.s.frame(2);
    EXPECT_TRUE(Rooms::shows(room, "BuyInPrefab")) << "the refusal keeps the dialog";

    // Bank 5,000 and credit 4,000 make 9,000, short of the required 10,000. The amount becomes 0,
    // so the press sends nothing and the count stays at 2.
    bank.Coin = 5000;  // below the room's minimum: nothing can be bought
    room.Dispatcher().dispatch(IBankModel::BANK_UPDATE, bank);
    view->buyButton.get()->press();
    t.s.frame(2);
    EXPECT_EQ(sent.size(), 2U);
    EXPECT_FALSE(Rooms::shows(room, "BuyInPrefab")) << "an amount of 0 closes the dialog";
}

// The status reply that puts the room at its join dialog.
void answerStatus(ModuleContextView& room, const std::string& roomJson) {
    // The reply carries the room id under 64 and the room as JSON text under 60. It is dispatched
    // directly, so no request has to be made first.
    room.Dispatcher().dispatch(70, textReply(70, {{64, "R1"}, {60, roomJson}}));
}

TEST(RoomJoinDialog, ASecondJoinInTheSameFrameSendsNothingAndNoKeyIsLogged) {
    ScreenRooms t;
    auto& room = t.room(roomItem("R1", 4, true));
    room.Dispatcher().dispatch("module_state_load_asset_success");
    // Started before the status reply, because that reply already contains the room's key and must
    // be covered by the log check.
    Logged logged;
    answerStatus(room, R"({"RoomID": "R1", "RoomType": 4, "Name": "Night", "IsPrivate": true,
                           "OwnerId": "someone", "Key": "room-secret"})");
    t.s.frame(2);
    ASSERT_EQ(Rooms::state(room), RoomStates::room_join);
    auto* join = ScreenRooms::viewIn<RoomJoinView>(room, "RoomJoinPrefab");
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(t.server->count(64), 0) << "another player's private room asks for the key";
    join->m_MaterialInputField.get()->setText("typed-key");
    // Two presses with no frame between them. The first moves the room to room_joining, and the
    // second must find it there and send nothing.
    join->BtnJoin.get()->press();
    join->BtnJoin.get()->press();
    EXPECT_EQ(t.server->count(64), 1);
    EXPECT_EQ(t.server->last(64)->text(65), "typed-key");
    EXPECT_EQ(Rooms::state(room), RoomStates::room_joining);
    // Lines of every level are searched for both the key from the reply and the one typed by the
    // player.
    for (const auto& [level, line] : logged.lines) {
        EXPECT_EQ(line.find("room-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("typed-key"), std::string::npos) << line;
    }
}

TEST(RoomTitleBar, TheServersRoomUpdateRetitlesIt) {
    ScreenRooms t;
    auto& room = t.room(roomItem("R1", 4));
    room.Dispatcher().dispatch("module_state_load_asset_success");
    t.add(room, "MobileRoomLeave");
    auto* bar = ScreenRooms::viewIn<RoomMobileLeaveView>(room, "MobileRoomLeave");
    ASSERT_NE(bar, nullptr);
    // The name from the fixture's room item, before any update has arrived.
    EXPECT_EQ(bar->NameText.get()->text(), "Table");
    // The push replaces name, description and privacy in one go. The room was made without the
    // private flag, so the lock checked at the end comes from this update.
    room.Dispatcher().dispatch(
        91,
        textPushed(91, {{64, "R1"}, {60, R"({"RoomID": "R1", "RoomType": 4, "Name": "Morning <b>",
                                       "Description": "tea", "IsPrivate": true})"}}));
    // Compares against the markup built from the room item in the injector, which shows that the
    // stored item was updated along with the label.
    EXPECT_EQ(bar->NameText.get()->text(),
              RoomMobileLeaveView::NameMarkup(*Rooms::get<protocol::RoomItem>(room)));
    EXPECT_NE(bar->NameText.get()->text().find("tea"), std::string::npos);
    // The tag in the new name must be escaped, while the label's own markup may stay.
    EXPECT_EQ(bar->NameText.get()->text().find("<b>"), std::string::npos);
    EXPECT_TRUE(bar->LockObject.get()->activeSelf());
}

}  // namespace
}  // namespace quorva::common::testing
