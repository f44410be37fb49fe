/*
 * Fills the level screen in one pass from the bank's figures and the level formulas, then wires
 * both closing buttons. Later changes of the bank do not reach the texts.
 */
#include "lobby/shell/LevelView.h"

#include <string>

#include "common/format/MoneyHelper.h"
#include "lobby/shell/LevelFormulas.h"

namespace quorva::lobby {
namespace {

// Text goes in unescaped because some lines carry colour tags; escape any outside text before
// passing it here.
void show(const engine::Ref<ui::Text>& text, std::string value) {
    if (auto* t = text.get()) {
        t->setText(std::move(value));
    }
}

}  // namespace

void LevelView::Init() {
    using common::MoneyHelper;
    protocol::BankItem none;
    // With no model or no bank item, the screen is filled from a default BankItem instead of being
    // left blank.
    const auto& bank = bankModel && bankModel->BankItem() ? *bankModel->BankItem() : none;
    const std::int64_t level = bank.Level;
    const std::int64_t next = level + 1;
    // Example: at level 1, next is 2 and need is (175 * 175 - 625) / 100 + 8 - 4 = 304.
    const std::int64_t need = ExpByLevel(next);
    const std::int64_t gained = bank.XP - ExpByLevel(level);
    // Experience below the level's own start counts as 0: level 2 starts at 304, so 300 XP gives 0
    // and not -4.
    const std::int64_t within = gained > 0 ? gained : 0;
    const std::string green = "<color=#00FF00FF>";
    show(TxtCurrentLevel, std::to_string(level));
    show(TxtTotalPrizesWon, MoneyHelper::ConvertMoney_3(TotalPrizes(level)));
    show(TxtNextLevel, "Next Level: " + green + std::to_string(next) + "</color> (need " + green +
                           MoneyHelper::ConvertMoney_3(need) + "</color> xp)");
    show(TxtMax, MoneyHelper::ConvertMoney_3(need));
    show(TxtNextPrize, "Level " + green + std::to_string(next) + "</color> Prizes:");
    show(TxtPrizeNextLevel, MoneyHelper::ConvertMoney_3(PrizeByLevel(next)));
    show(TxtCurrentXP, MoneyHelper::ConvertMoney_3(within));
    if (auto* bar = Slider.get()) {
        // No experience to reach (a level of 0): an empty bar.
        bar->moveTo(need > 0 ? static_cast<float>(within) / static_cast<float>(need) : 0.0f);
    }
    for (auto* b : {BtnBG.get(), BtnClose.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] {
                if (soundModel) {
                    soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
                }
                viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
            });
        }
    }
}

}  // namespace quorva::lobby
