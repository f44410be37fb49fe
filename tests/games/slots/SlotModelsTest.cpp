/*
 * Checks the slot models one by one, with no room and no server. The fixture binds a dispatcher
 * into an injector and subscribes to the events a test names before it builds the model. The test
 * then feeds the model hand-made wire items and compares what it stored with the ordered list of
 * events it sent. Several tests also hold on to an object from the model across an update, to show
 * whether the model changes it in place or replaces it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotHistoryModel.h"
#include "games/slots/models/SlotMachineListModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"

namespace quorva::games::slots {
namespace {

namespace wire = protocol::slots;

// Models made the way the context makes them, with every event they send
// noted in order.
struct Models : ::testing::Test {
    std::shared_ptr<ioc::Injector> injector = std::make_shared<ioc::Injector>();
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::vector<std::string> heard;

    // The dispatcher must be bound before make() runs, since the injector builds the models and
    // the test hears them only through this same dispatcher.
    Models() { injector->bindValue(dispatcher); }
    // The listeners are added before the model exists, so events sent during its construction are
    // noted too. An event that carries a number is noted as name=number, for instance
    // "state_change=2", and any other by its name alone. The names are kept as views, so they must
    // outlive the dispatcher, as string literals do. A second call with the same name on the same
    // dispatcher would note each event twice.
    template <class M>
    std::shared_ptr<M> make(std::initializer_list<std::string_view> names) {
        for (auto name : names) {
            dispatcher->addListener(name, [this, name](const ioc::Event& e) {
                std::string entry(name);
                if (auto n = e.number()) {
                    entry += "=" + std::to_string(*n);
                }
                heard.push_back(entry);
            });
        }
        return injector->make<M>();
    }
};

// Setting 2 twice must give two entries. A check for an unchanged value in the setter would leave
// one and break listeners that rely on hearing each set.
TEST_F(Models, EverySetOfTheStateIsAnnouncedEvenWhenUnchanged) {
    auto state = make<SlotStateModel>({"state_change"});
    state->GameState(2);
    state->GameState(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"state_change=2", "state_change=2"}));
    EXPECT_EQ(state->GameState(), 2);
}

// A fresh model stands at Max, and only a known level moves it. So 3 gives X3 and 1 gives X1,
// while 4 and 0 leave Max. The last row is 2^32 + 3, which would turn into 3 if it were cut to 32
// bits before the comparison. The received number is stored in the spin item either way.
TEST_F(Models, SpinItemAdoptsOnlyAKnownBetLevel) {
    struct Row {
        std::int64_t received;
        PayTypes kept;
    };
    for (const Row row :
         {Row{3, PayTypes::X3}, Row{1, PayTypes::X1}, Row{5, PayTypes::Max}, Row{4, PayTypes::Max},
          Row{0, PayTypes::Max}, Row{(std::int64_t{1} << 32) + 3, PayTypes::Max}}) {
        SCOPED_TRACE(row.received);
        heard.clear();
        auto model = make<SlotModel>({"update_spin_item"});
        wire::SpinItem spin;
        spin.BetCreditPerLine = row.received;
        spin.TotalWinAmount = 70;
        spin.UserKey = "u1";
        model->SetSpinItem(spin);
        EXPECT_EQ(model->PayType(), row.kept);
        EXPECT_EQ(model->GetSpinItem()->BetCreditPerLine, row.received);
        EXPECT_EQ(model->GetSpinItem()->TotalWinAmount, 70);
        EXPECT_EQ(heard, std::vector<std::string>{"update_spin_item"});
        // The next row needs a new dispatcher, because the old one still has this row's listener
        // and would make each event appear twice. The injector is renewed with it so that the next
        // model gets the new dispatcher.
        dispatcher = std::make_shared<ioc::EventDispatcher>();
        injector = std::make_shared<ioc::Injector>();
        injector->bindValue(dispatcher);
    }
}

// The object fetched before the update must still be the model's object afterwards, with the new
// values copied into it, so holders of the pointer see the change. The spin count of 44 and the
// scatter count of 3 are left out of the copy and stay 0.
TEST_F(Models, MachineKeepsItsObjectAndNotTheStatistics) {
    auto model = make<SlotModel>({});
    const auto held = model->GetMachineItem();
    wire::MachineItem received;
    received.MachineId = "7";
    received.UserKey = "u1";
    received.Credit = 900;
    received.BetAmountPerLine = 100;
    received.TotalLine = 20;
    received.SpinCount = 44;
    received.ScatterCount9 = 3;
    model->SetMachineItem(received);
    EXPECT_EQ(model->GetMachineItem(), held);
    EXPECT_EQ(held->MachineId, "7");
    EXPECT_EQ(held->Credit, 900);
    EXPECT_EQ(held->BetAmountPerLine, 100);
    EXPECT_EQ(held->TotalLine, 20);
    EXPECT_EQ(held->SpinCount, 0);
    EXPECT_EQ(held->ScatterCount9, 0);
}

// The two ways of changing the credit have separate events: UpdateItem sends slot_user_update and
// UpdateCredit sends user_update_credit. Neither sends the other's, as the list of exactly two
// entries shows.
TEST_F(Models, UserTakesCreditNameAndKeyButNotGameCredit) {
    auto model = make<SlotUserModel>({"slot_user_update", "user_update_credit"});
    wire::SlotUserItem received;
    received.UserKey = "u1";
    received.UserName = "Ann";
    received.Credit = 300;
    received.gameCredit = 77;
    model->UpdateItem(received);
    EXPECT_EQ(model->SlotUserItem()->Credit, 300);
    EXPECT_EQ(model->SlotUserItem()->UserKey, "u1");
    EXPECT_EQ(model->SlotUserItem()->gameCredit, 0);
    model->UpdateCredit(50);
    EXPECT_EQ(model->SlotUserItem()->Credit, 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"slot_user_update", "user_update_credit"}));
}

wire::BonusCardItem card(int index, int value, bool open = true) {
    wire::BonusCardItem c;
    c.Index = index;
    c.Value = value;
    c.IsOpen = open;
    c.URL = "c" + std::to_string(index);
    return c;
}

// The model starts with card 2 and then receives cards 1 and 2. Card 2 is updated in its existing
// object and keeps its place, and card 1 is appended, so the order is 2, 1 and not sorted by
// index. The whole list causes one event.
TEST_F(Models, CardsMergeByIndexWithOneAnnouncement) {
    auto model = make<SlotBonusCardModel>({"slot_bonus_choose_update"});
    model->UpdateList({card(2, 10, false)});
    const auto second = model->FindByIndex(2);
    heard.clear();
    model->UpdateList({card(1, 5), card(2, 30)});
    ASSERT_EQ(model->GetBonusCardList().size(), 2u);
    EXPECT_EQ(model->GetBonusCardList()[0], second);
    EXPECT_EQ(second->Value, 30);
    EXPECT_TRUE(second->IsOpen);
    EXPECT_EQ(model->GetBonusCardList()[1]->Index, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"slot_bonus_choose_update"});
    EXPECT_EQ(model->FindByIndex(3), nullptr);
    EXPECT_TRUE(model->FindMatch().empty());
    // An empty list changes no card but is still announced, which brings the count since the clear
    // to two.
    model->UpdateList({});
    EXPECT_EQ(heard.size(), 2u);
}

// Eleven items with wins 1 to 11 go in. The oldest, 1, falls out, which leaves 11 at the front and
// 2 at the back. Each Add is announced, including the one that drops an item.
TEST_F(Models, HistoryKeepsTheTenNewestNewestFirst) {
    auto model = make<SlotHistoryModel>({"slot_history_update"});
    for (int i = 1; i <= 11; ++i) {
        wire::HistoryItem item;
        item.SpinItem = wire::SpinItem{};
        item.SpinItem->TotalWinAmount = i;
        model->Add(item);
    }
    const auto& list = model->HistoryList();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front()->SpinItem->TotalWinAmount, 11);
    EXPECT_EQ(list.back()->SpinItem->TotalWinAmount, 2);
    EXPECT_EQ(heard.size(), 11u);
}

TEST_F(Models, WindowSharesTheReceivedLists) {
    auto model = make<SlotVisibleReelModel>({"slot_visible_reel_update"});
    EXPECT_EQ(model->ReelVisibleItem().Reel(1), nullptr);
    auto received = std::make_shared<wire::ReelVisibleItem>();
    received->Reel1 = std::vector<wire::ReelItem>(3);
    received->Reel5 = std::vector<wire::ReelItem>(3);
    model->UpdateReels(received);
    ASSERT_NE(model->ReelVisibleItem().Reel(1), nullptr);
    // Equal addresses prove that no copy was made. That is why the write through the received item
    // just below shows up in the model.
    EXPECT_EQ(model->ReelVisibleItem().Reel(1).get(), &*received->Reel1);
    EXPECT_EQ(model->ReelVisibleItem().Reel(2), nullptr);
    (*received->Reel5)[0].StopNum = 12;
    EXPECT_EQ((*model->ReelVisibleItem().Reel(5))[0].StopNum, 12);
    // The lists outlive the item the model was given.
    received.reset();
    EXPECT_EQ((*model->ReelVisibleItem().Reel(5))[0].StopNum, 12);
    EXPECT_EQ(heard, std::vector<std::string>{"slot_visible_reel_update"});
}

// A second strip for reel 2 replaces the first, so its size is 2 and not 6. Reel number 6 is
// ignored and reads back as empty. Machine lists add up instead, 2 + 3 = 5, until they are
// cleared.
TEST_F(Models, StripsAndMachineListsReplaceOrAppendAsTold) {
    SlotReelModel reels;
    reels.AddReelList(2, std::vector<wire::ReelItem>(4));
    reels.AddReelList(2, std::vector<wire::ReelItem>(2));
    reels.AddReelList(6, std::vector<wire::ReelItem>(9));
    EXPECT_EQ(reels.ReelList(2).size(), 2u);
    EXPECT_TRUE(reels.ReelList(6).empty());

    auto list = make<SlotMachineListModel>({"slot_machine_list_update"});
    const auto held = list->GetMachineList();
    list->AddMachineList(MachineList(2));
    list->AddMachineList(MachineList(3));
    EXPECT_EQ(held->size(), 5u);
    list->ClearMachineList();
    // Clearing empties the same list object instead of swapping it, so earlier holders see it
    // empty. It sends no event: the two that were heard come from the two additions.
    EXPECT_EQ(list->GetMachineList(), held);
    EXPECT_TRUE(held->empty());
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace quorva::games::slots
