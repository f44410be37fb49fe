#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "games/slots/layouts/desktop/SlotBonusEndView.h"
#include "games/slots/layouts/desktop/SlotBonusView.h"
#include "games/slots/layouts/desktop/SlotDoubleDownView.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::slots {
namespace {

namespace wire = protocol::slots;
using Names = std::vector<std::string>;

struct Panels : ui::testing::UiScene {
    std::shared_ptr<SlotBonusModel> bonus = std::make_shared<SlotBonusModel>();
    std::shared_ptr<SlotDoubleDownModel> dice = std::make_shared<SlotDoubleDownModel>();

    Panels() {
        wire::BonusItem b;
        b.FreeSpin = 10;
        b.FreeSpinLeft = 3;
        b.MultiplyBy = 2;
        b.TotalPoint = 150;
        b.TotalAmount = 15000;
        bonus->Update(b);
    }
    template <class V>
    V& panel(const char* name) {
        auto& o = box(canvas, name, {0, 0, 400, 300}, false);
        V& v = o.addComponent<V>();
        v.InfoText = &box(o, "Info", {0, 0, 400, 40}, false).addComponent<ui::Text>();
        return v;
    }
};

TEST(SlotDesktopBonusPanels, FreeSpinsAndBonusEndReadTheBonusInPlainDigits) {
    Panels p;
    auto& spins = p.panel<SlotBonusView>("BonusPrefab");
    spins.SlotBonusModel = p.bonus;
    spins.ViewUpdate();
    EXPECT_EQ(spins.InfoText->text(),
              "TotalAmount::15000 TotalPoint::150 MultiplyBy::2 FreeSpinLeft::3/10");
    auto& end = p.panel<SlotBonusEndView>("BonusEndPrefab");
    end.SlotBonusModel = p.bonus;
    end.ViewUpdate();
    EXPECT_EQ(end.InfoText->text(), "Wins:: 15000 150");
}

// Big sends 8, small 7, the bonus end 107's click; a press while the last is
// unanswered is dropped until the state moves on or the call is refused.
TEST(SlotDesktopBonusPanels, GambleButtonsSendEightSevenAndTheCollectOncePerAnswer) {
    Panels p;
    auto& gamble = p.panel<SlotDoubleDownView>("DoubleDownPrefab");
    auto button = [&](const char* name) {
        return &ui::testing::UiScene::box(gamble.gameObject(), name, {0, 0, 80, 30})
                    .addComponent<ui::Button>();
    };
    gamble.BigButton = button("Big");
    gamble.SmallButton = button("Small");
    gamble.BonusEndButton = button("End");
    gamble.SlotBonusModel = p.bonus;
    gamble.SlotDoubleDownModel = p.dice;
    Names sent;
    gamble.ActionView = [&](std::string_view action, const std::any& data) {
        const auto* code = std::any_cast<std::int32_t>(&data);
        sent.push_back(std::string(action) + (code ? ":" + std::to_string(*code) : ""));
    };
    wire::DoubleDownItem d;
    d.Result1 = 2;
    d.Result2 = 5;
    d.Result3 = 6;
    d.Result = 8;
    d.TimeX = 2;
    p.dice->Update(d);
    gamble.Init();
    EXPECT_EQ(gamble.InfoText->text(), "Wins:: 15000 R1::2 R2::5 R3::6 R::8 TimeX::2 ");

    gamble.BigButton->press();
    gamble.BigButton->press();
    gamble.Answered();
    gamble.SmallButton->press();
    gamble.BonusEndButton->press();
    gamble.Answered();
    gamble.BonusEndButton->press();
    EXPECT_EQ(sent, (Names{"double_down_click_event:8", "double_down_click_event:7",
                           "bonus_end_click_event"}));
}

}  // namespace
}  // namespace quorva::games::slots
