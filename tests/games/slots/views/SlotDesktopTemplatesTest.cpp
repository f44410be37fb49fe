// The desktop board and the game screen's pools made from their shipped
// templates show the models in the labels inside their buttons.
#include "SlotPanels.h"
#include "games/slots/layouts/desktop/SlotBonusCardView.h"
#include "games/slots/layouts/desktop/SlotProgressiveView.h"

namespace quorva::games::slots::testing {
namespace {

template <class V>
V* viewIn(engine::GameObject& root) {
    return root.getComponentInChildren<V>(true);
}

TEST(SlotDesktopTemplates, TheBoardAndThePoolsShowTheModelsInPlainDigits) {
    Panel p;
    auto* board = viewIn<SlotBonusCardView>(p.make("DefaultBonusCardPrefab"));
    ASSERT_NE(board, nullptr);
    auto cards = p.model<SlotBonusCardModel>();
    std::vector<wire::BonusCardItem> held;
    for (int index = 1; index <= 20; ++index) {
        held.push_back({index, index * 1000});
    }
    cards->UpdateList(held);
    board->SlotBonusCardModel = cards;
    board->Init();
    EXPECT_EQ(Panel::text(board->FourTeenButton->gameObject()), "14000");
    EXPECT_EQ(Panel::text(board->TwentyButton->gameObject()), "20000");

    auto* pools = viewIn<SlotProgressiveView>(p.make("DefaultSlotGamePrefab"));
    ASSERT_NE(pools, nullptr);
    auto item = std::make_shared<wire::ProgressiveItem>();
    *item = {1250000.5, 2, 3, 4, 5};
    pools->ProgressiveItem = item;
    pools->ProgressiveUpdate();
    EXPECT_EQ(Panel::text(pools->FiveButton->gameObject()), "1250000");
    EXPECT_EQ(Panel::text(pools->NineButton->gameObject()), "5");
}

}  // namespace
}  // namespace quorva::games::slots::testing
