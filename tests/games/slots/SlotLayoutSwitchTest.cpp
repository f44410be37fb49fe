// The slot room between its phone and desktop layouts, with the desktop
// screens' mediators bound as the client binds them and hand-made desktop
// screens standing in for the shipped ones.
#include <gtest/gtest.h>

#include "common/context/EventNames.h"
#include "games/slots/SlotPrefab.h"
#include "games/slots/layouts/desktop/SlotDesktopInstall.h"
#include "games/slots/layouts/desktop/SlotDoubleDownView.h"
#include "games/slots/layouts/desktop/SlotGameView.h"
#include "games/slots/layouts/desktop/SlotMachineListView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "tests/games/slots/SlotRoomFixture.h"

namespace quorva::games::slots::testing {
namespace {

using common::GameEvent;
using common::IViewModel;
using common::ViewItemPtr;

// The Text sits on a new child of root, so the returned pointer owns nothing and is good only
// while root lives.
ui::Text* addText(engine::GameObject& root, const char* name) {
    return &root.createChild(name).addComponent<ui::Text>();
}
ui::Button* addButton(engine::GameObject& root, const char* name) {
    return &root.createChild(name).addComponent<ui::Button>();
}

// Each widget field is set by hand to a child of the same root, because the tests read the labels
// and press the buttons through these fields. The component has to be added first, since the
// fields belong to it.
std::unique_ptr<engine::GameObject> desktopGame() {
    auto root = engine::GameObject::makeTemplate("DesktopGame");
    auto& v = root->addComponent<SlotGameView>();
    v.StateText = addText(*root, "State");
    v.UserInfoText = addText(*root, "User");
    v.MachineIdText = addText(*root, "Machine");
    v.MessageText = addText(*root, "Message");
    v.spinButton = addButton(*root, "Spin");
    v.startBonusButton = addButton(*root, "StartBonus");
    v.buyinButton = addButton(*root, "BuyIn");
    v.machineListButton = addButton(*root, "Machines");
    return root;
}

// Its SlotDoubleDownView component is what tells this screen from the phone's gamble screen, which
// is registered under the same prefab name but carries no such component.
std::unique_ptr<engine::GameObject> desktopGamble() {
    auto root = engine::GameObject::makeTemplate("DesktopDoubleDown");
    auto& v = root->addComponent<SlotDoubleDownView>();
    v.InfoText = addText(*root, "Info");
    v.BigButton = addButton(*root, "Big");
    v.SmallButton = addButton(*root, "Small");
    v.BonusEndButton = addButton(*root, "End");
    return root;
}

// No widget is wired here. The test calls the view's close and cell-click methods directly, so
// finding the component is enough.
std::unique_ptr<engine::GameObject> desktopList() {
    auto root = engine::GameObject::makeTemplate("DesktopMachines");
    root->addComponent<SlotMachineListView>();
    return root;
}

// A slot room whose phone variant has stand-in bonus screens and whose
// desktop variant has its own game, gamble and machine-list screens.
struct Layouts : SlotRoomFixture {
    ViewItemPtr phone;
    ViewItemPtr desktop = Rooms::variant("desktop");

    // The base gets false so that the room is not opened yet. The desktop views and the templates
    // are registered first, and open() follows once everything the room may look up by name is in
    // place.
    Layouts() : SlotRoomFixture(false) {
        InstallSlotDesktopViews(*t.s.setup);
        t.resources->addTemplate("Rooms/DesktopGame", desktopGame());
        t.resources->addTemplate("Rooms/DesktopDoubleDown", desktopGamble());
        t.resources->addTemplate("Rooms/DesktopMachines", desktopList());
        t.resources->addTemplate("Rooms/PhoneDoubleDown",
                                 engine::GameObject::makeTemplate("PhoneDoubleDown"));
        // The phone layout is read from the opened room's view model as its active item, so this
        // has to come before the lookup below.
        open();
        phone = Rooms::get<IViewModel>(room())->ActiveViewItem();
        // This template is an empty object. A test can therefore see that a gamble screen is up
        // through screen(), while shown<SlotDoubleDownView>() still gives null for it.
        phone->Prefabs->push_back(Rooms::screen("DoubleDownPrefab", "PhoneDoubleDown"));
        (*desktop->Prefabs)[1] = Rooms::screen("GamePrefab", "DesktopGame");
        // The prefab names equal the phone's and only the templates differ. Tests can ask for
        // "DoubleDownPrefab" in both layouts and learn from the component which layout's screen
        // they got.
        desktop->Prefabs->push_back(Rooms::screen("DoubleDownPrefab", "DesktopDoubleDown"));
        desktop->Prefabs->push_back(Rooms::screen("SlotMachineListPrefab", "DesktopMachines"));
        // The variant is added only after its prefab list is complete, so the view model never
        // holds a half-filled desktop layout.
        Rooms::get<IViewModel>(room())->ADD(desktop);
    }
    // The dispatch only starts the switch. The 15 frames let the old screens go and the new ones
    // come up before a test looks at them.
    void change(const ViewItemPtr& to) {
        room().Dispatcher().dispatch(GameEvent::CHANGE_VIEW, *to);
        t.s.frame(15);
    }
    engine::GameObject* screen(const char* name) { return Rooms::prefabs(room()).Prefab(name); }
    // Null has two meanings here: no screen of that name is up, or one is up without a V. Where
    // the difference matters, the tests also check screen().
    template <class V>
    V* shown(const char* name) {
        auto* o = screen(name);
        return o != nullptr ? o->getComponent<V>() : nullptr;
    }
};

// The status puts up the phone layout; the phone's own game screen would
// add the gamble in state 10, as the test does by hand.
TEST(SlotLayoutSwitch, EachLayoutsScreensAreDrawnFromTheSameModelsAtTheSwitch) {
    // Each row gets its own room. State 2 expects no gamble screen after the switch, and state 10
    // expects the desktop one, so the second row shows that an open gamble carries over into the
    // new layout.
    struct Row {
        std::int32_t state;
        const char* stateText;
        bool gamble;
    };
    for (const Row& row :
         {Row{2, "State:: state_show", false}, Row{10, "State:: state_bonus_double_down", true}}) {
        SCOPED_TRACE(row.state);
        Layouts l;
        l.answer(100, statusReply("7", json::Text("me"), row.state));
        l.t.s.frame(15);
        ASSERT_NE(l.screen("GamePrefab"), nullptr);
        // The gamble screen is asked for by prefab name and appears after a frame. It must be up
        // before the switch, or the check for the desktop gamble would not start from an open one.
        if (row.gamble) {
            l.room().Dispatcher().dispatch(common::PrefabEvent::ADD,
                                           std::string("DoubleDownPrefab"));
            l.t.s.frame();
            ASSERT_NE(l.screen("DoubleDownPrefab"), nullptr);
        }
        // The credit changes while the phone layout is still up. The result pushed later replaces
        // 4321 with 4700, so the final label cannot pass on a leftover value.
        l.get<ISlotUserModel>()->UpdateItem(player("me", 4321));

        l.change(l.desktop);
        // Finding the component proves more than finding the name, because the phone's screen is
        // also called "GamePrefab".
        auto* game = l.shown<SlotGameView>("GamePrefab");
        ASSERT_NE(game, nullptr) << "the desktop game screen replaced the phone one";
        EXPECT_EQ(game->StateText->text(), row.stateText);
        EXPECT_EQ(game->MachineIdText->text(), "7 ");
        auto* gamble = l.shown<SlotDoubleDownView>("DoubleDownPrefab");
        EXPECT_EQ(gamble != nullptr, row.gamble) << "only the desktop gamble, in state 10";
        if (gamble != nullptr) {
            EXPECT_EQ(gamble->InfoText->text(), "Wins:: 0 R1::0 R2::0 R3::0 R::0 TimeX::2 ");
        }

        // A result on the desktop shows what the models hold, as the phone would.
        l.push(162, resultEvent(false));
        // The label and the model must agree on 4700. That shows the desktop screen follows model
        // updates after the switch as well as drawing them once when it appears.
        EXPECT_EQ(game->UserInfoText->text(), "Me $4700");
        EXPECT_EQ(game->MessageText->text(),
                  " bonus::0($0) scatter::0($0) line::0($600) Total::0($600)");
        EXPECT_EQ(l.get<ISlotUserModel>()->SlotUserItem()->Credit, 4700);

        l.change(l.phone);
        // The two checks work as a pair. A null view alone would also pass with no game screen at
        // all, and a non-null screen alone would also pass with the desktop one still up.
        EXPECT_EQ(l.shown<SlotGameView>("GamePrefab"), nullptr);
        EXPECT_NE(l.screen("GamePrefab"), nullptr) << "the phone game screen is back";
        EXPECT_EQ(l.shown<SlotDoubleDownView>("DoubleDownPrefab"), nullptr);
    }
}

// The change of a variant with the same game screen leaves the screens up.
TEST(SlotLayoutSwitch, AVariantWithTheSameGameScreenKeepsTheBonusScreens) {
    Layouts l;
    l.answer(100, statusReply("7", json::Text("me"), 10));
    l.t.s.frame(15);
    l.room().Dispatcher().dispatch(common::PrefabEvent::ADD, std::string("DoubleDownPrefab"));
    l.t.s.frame();
    // The raw pointers are kept so that the comparison after the change is by identity. A screen
    // that was removed and built again under the same name would fail it.
    auto* gamble = l.screen("DoubleDownPrefab");
    auto* game = l.screen("GamePrefab");
    ASSERT_NE(gamble, nullptr);
    l.change(Rooms::get<IViewModel>(l.room())->ViewItem("tablet"));
    EXPECT_EQ(l.screen("DoubleDownPrefab"), gamble);
    EXPECT_EQ(l.screen("GamePrefab"), game);
}

// Each opening asks for the list; a join takes the list down before it asks
// for the machine's status.
TEST(SlotLayoutSwitch, TheDesktopMachineListAsksOnEachOpeningAndClosesBeforeAJoin) {
    Layouts l;
    l.answer(100, statusReply("7", json::Text("me"), 2));
    l.t.s.frame(15);
    l.change(l.desktop);
    auto* game = l.shown<SlotGameView>("GamePrefab");
    ASSERT_NE(game, nullptr);
    // Joining has already sent a status request. Clearing the record lets the counts of 103 and
    // 100 below start from zero.
    l.t.server->sent.clear();

    game->machineListButton->press();
    l.t.s.frame(2);
    auto* list = l.shown<SlotMachineListView>("SlotMachineListPrefab");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(l.t.server->count(103), 1);
    list->OnCloseButton();
    l.t.s.frame(2);
    EXPECT_EQ(l.screen("SlotMachineListPrefab"), nullptr);

    // The game view pointer from before is still used, as opening and closing the list leaves the
    // game screen up.
    game->machineListButton->press();
    l.t.s.frame(2);
    list = l.shown<SlotMachineListView>("SlotMachineListPrefab");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(l.t.server->count(103), 2);
    // Each removal of the list notes how many status requests had been sent by then. The expected
    // {0} says two things: the list was removed exactly once, and no request 100 had gone out at
    // that moment.
    std::vector<int> statusAsksAtRemoval;
    l.room().Dispatcher().addListener(common::PrefabEvent::REMOVE_ITEM,
                                      [&](const protocol::PrefabItem& item) {
                                          if (item.Name == "SlotMachineListPrefab") {
                                              statusAsksAtRemoval.push_back(l.t.server->count(100));
                                          }
                                      });
    list->CellMachineClicked(machine("9", json::Text("u2")));
    // No frame runs between the click and these checks, so the removal event and the request both
    // have to happen inside the click itself. Only the screen's disappearance is given two frames.
    EXPECT_EQ(statusAsksAtRemoval, std::vector<int>{0});
    ASSERT_EQ(l.t.server->count(100), 1);
    EXPECT_EQ(l.t.server->last(100)->text(124), "9");
    l.t.s.frame(2);
    EXPECT_EQ(l.screen("SlotMachineListPrefab"), nullptr);
}

}  // namespace
}  // namespace quorva::games::slots::testing
