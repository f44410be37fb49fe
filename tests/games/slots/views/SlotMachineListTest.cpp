// The phone machine list on its shipped template: rows, tints, picks by
// state and watcher, and the close.
#include "SlotPanels.h"
#include "games/slots/views/MobileSlotMachineList/MobileSlotMachineListView.h"

namespace quorva::games::slots::testing {
namespace {

using L = MobileSlotMachineListView;

// Each test makes its own List and calls open() before anything else, since the view is null until
// then. The vectors and the counter record what the view sends, in order.
struct List : Panel {
    std::shared_ptr<SlotMachineListModel> machines = model<SlotMachineListModel>();
    std::shared_ptr<SlotModel> slot = model<SlotModel>();
    std::shared_ptr<SlotStateModel> state = model<SlotStateModel>();
    L* view = nullptr;
    std::vector<bool> bottom;
    std::vector<std::string> joined;
    int closed = 0;

    void open(std::int32_t at = 2, bool watcher = false) {
        wire::MachineItem own;
        own.MachineId = "1207";
        slot->SetMachineItem(own);
        slot->IsSpectator(watcher);
        state->GameState(at);
        view = make("SlotMachineListPrefab").getComponent<L>();
        // The assertion macros need a function that returns void, so open() leaves its result in
        // view.
        ASSERT_NE(view, nullptr);
        view->MachineList = machines->GetMachineList();
        view->slotModel = slot;
        view->soundModel = sounds;
        view->stateModel = state;
        // The listeners are added before Init, so an event sent during Init is recorded too. The
        // close test relies on this when it expects the first SHOW_ROOM_BOTTOM to be false.
        auto& d = view->viewDispatcher();
        d.addListener(L::SHOW_ROOM_BOTTOM, [this](const bool& on) { bottom.push_back(on); });
        d.addListener(L::JOIN_SLOT_MACHINE_CLICK, [this](const wire::MachineItem& m) {
            joined.push_back(m.MachineId.value_or(""));
        });
        d.addListener(L::CLOSE_BUTTON_CLICK, [this] { ++closed; });
        view->Init();
        seconds(0.6);
    }
    // Fills rows whose values follow from their index: row 2 is machine 3302 with 20 spins and a
    // scatter count of 2. Row 1 has no user name at all and row 2 has one with angle brackets, the
    // two special cases of the player text.
    void arrive(int count) {
        std::vector<wire::MachineItem> list;
        for (int k = 0; k < count; ++k) {
            wire::MachineItem m;
            m.MachineId = std::to_string(3300 + k);
            if (k != 1) {
                m.UserName = k == 2 ? "Tuan <VIP>" : "Mira";
            }
            m.SpinCount = 10 * k;
            m.ScatterCount7 = k;
            list.push_back(m);
        }
        // The list goes through the model first, and the view is given what the model returns. The
        // two frames let the scroller lay out its rows before row() looks for them.
        machines->AddMachineList(list);
        view->MachineListUpdate(machines->GetMachineList());
        frame(2);
    }
    // Looks among the scroller's children for one that is switched on and has the name. The result
    // is null when the row is not shown at the moment, so callers ask only for rows near the top.
    MobileSlotMachineCellView* row(int k) {
        auto& content = view->myScroller->scrollArea()->content()->gameObject();
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            auto* cell = content.child(i);
            if (cell->activeSelf() && cell->name() == "Row_" + std::to_string(k)) {
                return cell->getComponent<MobileSlotMachineCellView>();
            }
        }
        return nullptr;
    }
};

TEST(SlotMachineList, RowsShowEachMachineAndAlternateTheirTint) {
    List l;
    l.open();
    // The cover lies over the panel until the first list arrives.
    EXPECT_TRUE(l.view->Cover->activeSelf());
    EXPECT_EQ(l.view->TxtMachineID->text(), "Machine #1207");
    l.arrive(5);
    EXPECT_FALSE(l.view->Cover->activeSelf());
    auto& scroller = *l.view->myScroller;
    EXPECT_EQ(l.view->cellCount(scroller), 5);
    EXPECT_FLOAT_EQ(l.view->cellSize(scroller, 0), 180.0f);
    // Asks the view for each row directly, so the check does not depend on which rows fit into the
    // visible area.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // A list that does not loop asks for each row with its own index.
        auto* cell = l.view->cellView(scroller, k, k);
        auto* r = cell ? cell->gameObject().getComponent<MobileSlotMachineCellView>() : nullptr;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->MachineIdText->text(), "M #" + std::to_string(3300 + k));
        const auto tint = r->BtnBG->gameObject().getComponent<ui::Image>()->color();
        // Even rows are exactly white; an odd row passes with any other colour.
        EXPECT_EQ(tint == ui::Color::white(), k % 2 == 0);
    }
    EXPECT_EQ(l.row(1)->PlayerText->text(), "");
    // The brackets come out as entities, so a player's name cannot bring a tag into the text.
    EXPECT_EQ(l.row(2)->PlayerText->text(), "Tuan &lt;VIP&gt;");
    EXPECT_EQ(l.row(2)->SpinCountText->text(), "Spin: 20");
    EXPECT_EQ(l.row(2)->TH7Text->text(), "Th7: 2");
}

TEST(SlotMachineList, APickIsTakenWhileWatchingOrInStatesUpToTwo) {
    struct Row {
        std::int32_t state;
        bool watcher;
        bool taken;
    };
    // State 2 lets a player pick and state 3 does not, while a watcher may pick in both.
    for (const Row& row :
         std::vector<Row>{{2, false, true}, {3, false, false}, {2, true, true}, {3, true, true}}) {
        SCOPED_TRACE(std::to_string(row.state) + (row.watcher ? " watcher" : " player"));
        List l;
        l.open(row.state, row.watcher);
        l.arrive(3);
        // Drops the false sent on opening, so that only what the pick sends is compared.
        l.bottom.clear();
        l.row(2)->BtnBG->press();
        EXPECT_EQ(l.joined,
                  row.taken ? std::vector<std::string>{"3302"} : std::vector<std::string>{});
        EXPECT_EQ(l.bottom, row.taken ? std::vector<bool>{true} : std::vector<bool>{});
        // The click is heard for a refused pick as well.
        EXPECT_EQ(l.heard("click"), 1);
    }
}

TEST(SlotMachineList, CloseSlidesOutOnceHoweverOftenItIsPressed) {
    List l;
    l.open();
    EXPECT_EQ(l.bottom, std::vector<bool>{false});
    l.view->BtnClose->press();
    l.frame();
    // The second press comes one frame into the slide and through the other button, so both must
    // share one guard.
    l.view->BtnBG->press();
    // The close event waits for the end of the slide; the presses alone do not send it.
    EXPECT_EQ(l.closed, 0);
    l.seconds(0.6);
    EXPECT_EQ(l.closed, 1);
    EXPECT_EQ(l.bottom, (std::vector<bool>{false, true}));
    EXPECT_EQ(l.view->BtnClose->gameObject().getComponent<ui::Image>()->sprite(), l.view->SpriteOn);
}

}  // namespace
}  // namespace quorva::games::slots::testing
