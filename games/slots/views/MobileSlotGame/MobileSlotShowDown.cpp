// The stop sequence and the win presentation of MobileSlotGameView.
#include "common/format/MoneyHelper.h"
#include "games/slots/views/MobileSlotGame/MobileSlotGameView.h"
#include "games/slots/views/MobileSlotGame/SlotAmounts.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {
namespace {

using common::SoundModel;
using protocol::SlotStateCode;

// The wait also follows the last reel, so ShowDown comes about 5 * 0.4 = 2 s after the first reel
// is stopped.
constexpr float kReelInterval = 0.4f;
// Holds back the highlights only: ShowDown starts the win counter without this delay.
constexpr float kFirstWinDelay = 1.0f;
constexpr float kWinSeconds = 2.0f;
constexpr std::int32_t kBonusMatch = 3;
constexpr std::int32_t kScatterMatch = 3;
// Multiplied by the bet per line to give the big-win threshold, which a win must exceed.
constexpr std::int64_t kBigWinPerLine = 300;

void setText(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

// Validity is tested after initialize and before setAnimation, so a skeleton that fails to
// initialize is skipped. The delay goes on the returned entry and is dropped if there is none.
void playSkeleton(const engine::Ref<anim::SkeletonGraphic>& skel, float delay) {
    if (!skel) {
        return;
    }
    skel->initialize(true);
    if (!skel->valid()) {
        return;
    }
    if (auto entry = skel->setAnimation(0, "animation", true)) {
        entry->delay = delay;
    }
}

}  // namespace

// A call during a running stop cancels that run and begins again at reel 1, so two runs never land
// the reels side by side.
void MobileSlotGameView::UpdateReels() {
    stopRoutine_.stop();
    stopRoutine_ = startRoutine(stopSequence());
}

engine::Routine MobileSlotGameView::stopSequence() {
    if (!triggerSpin) {
        QuickStopRoll(true);
        isSpin = false;
        ShowDown();
        co_return;
    }
    for (int reel = 1; reel <= 5; ++reel) {
        StopRollAtReel(reel, true);
        play(SoundModel::SOUND_SLOT_SPIN_STOP);
        co_await engine::waitSeconds(kReelInterval);
    }
    // Cleared first, so that ShowDown and what it calls already see the spin as over.
    isSpin = false;
    ShowDown();
}

void MobileSlotGameView::StopRollAtReel(int reelIndex, bool anim) {
    if (ReelView) {
        ReelView->StopRollAtReel(reelIndex, anim);
    }
}

void MobileSlotGameView::QuickStopRoll(bool anim) {
    for (int reel = 1; reel <= 5; ++reel) {
        StopRollAtReel(reel, anim);
    }
}

// Cancels the staggered landing together with the isSpin reset and the ShowDown at its end.
// Neither is done here; SPIN_STOP_EVENT tells the listeners that the reels were cut short.
void MobileSlotGameView::CutStopSpin() {
    stopRoutine_.stop();
    QuickStopRoll(true);
    play(SoundModel::SOUND_SLOT_SPIN_STOP);
    viewDispatcher().dispatch(SPIN_STOP_EVENT);
}

// Acts for a spectator only. It calls ShowDown itself, because the stopped routine can no longer
// get there.
void MobileSlotGameView::UserStopSpin() {
    if (!IsSpectator()) {
        return;
    }
    stopRoutine_.stop();
    QuickStopRoll(true);
    play(SoundModel::SOUND_SLOT_SPIN_STOP);
    ShowDown();
}

// Runs the win counter and the highlights side by side: the presentation waits a second before its
// first win, while UpdateWinMoney starts counting in this call.
void MobileSlotGameView::ShowDown() {
    showRoutine_.stop();
    showRoutine_ = startRoutine(presentation());
    stopLoop(SoundModel::SOUND_SLOT_SPIN_START);
    UpdateWinMoney();
    if (GameState() == static_cast<std::int32_t>(SlotStateCode::state_bonus_show)) {
        raise(UPDATE_BONUS_VIEW);
    }
    UpdateBalance(false);
}

// Adds up the line wins, the scatter and, if no bonus is triggered, the bonus amount. Lines of 500
// and 200, a scatter of 100 and a bonus of 50 make 850. With a multiplier of 3 the big-win test
// uses 850 / 3 = 283, the fraction dropped, while the counter still runs to 850.
void MobileSlotGameView::UpdateWinMoney() {
    if (!slotModel.get()) {
        return;
    }
    const ISlotModel& model = *slotModel.get();
    std::int64_t total = 0;
    for (const auto& win : model.LineWinList()) {
        total = SlotAdd(total, win.Amount, "the win");
    }
    total = SlotAdd(total, model.ScatterWinItem().Amount, "the win");
    if (!model.CheckTriggerBonus()) {
        total = SlotAdd(total, model.BonusWinItem().Amount, "the win");
    }
    const auto bonus = slotBonusModel.get() ? slotBonusModel.get()->BonusItem() : nullptr;
    // A multiplier of 0 counts as 1, which also keeps the division below from dividing by zero.
    const std::int64_t multiplier = bonus && bonus->MultiplyBy != 0 ? bonus->MultiplyBy : 1;
    const std::int64_t base = total / multiplier;
    const auto machine = model.GetMachineItem();
    const std::int64_t perLine = machine ? machine->BetAmountPerLine : 0;
    // The comparison is strict: at 100 per line the threshold is 30000, so 30000 is no big win and
    // 30001 is. Without a machine item the threshold is 0 and any positive base passes.
    if (base > SlotMul(perLine, kBigWinPerLine, "the big-win threshold")) {
        log::info("MobileSlotGameView:: big win " + std::to_string(total));
        ShowBigWin(true);
    }
    if (TxtWin) {
        TxtWin->RunCountTo(total, "");
    }
}

void MobileSlotGameView::ShowBigWin(bool isShow) {
    if (!BigWinPanel) {
        return;
    }
    if (!isShow) {
        BigWinPanel->setActive(false);
        return;
    }
    time = 0;
    BigWinPanel->setActive(true);
    playSkeleton(SkelBW_1, 0);
    playSkeleton(SkelBW_2, 1);
    playSkeleton(SkelBW_3, 2);
}

void MobileSlotGameView::ShowWinMoneyOnReel(int pos, std::int64_t value) {
    const std::string money = common::MoneyHelper::ConvertMoneyWithComma(value);
    switch (pos) {
        case 0:
            setText(TxtWinValue_1, "");
            setText(TxtWinValue_2, "");
            break;
        case 1:
            setText(TxtWinValue_1, money);
            setText(TxtWinValue_2, "");
            break;
        case 2:
            setText(TxtWinValue_1, "");
            setText(TxtWinValue_2, money);
            break;
        default:
            break;
    }
}

void MobileSlotGameView::UpdateLinePayInfo(int line, std::int64_t value) {
    const bool goodLuck = line == -1;
    if (TxtLinePayGoodLuck) {
        TxtLinePayGoodLuck->gameObject().setActive(goodLuck);
    }
    if (TxtLinePayNumber) {
        TxtLinePayNumber->gameObject().setActive(!goodLuck);
    }
    if (TxtLinePayValue) {
        TxtLinePayValue->gameObject().setActive(!goodLuck);
    }
    // The number and value objects are already hidden at this point, so their old contents can
    // stay.
    if (goodLuck) {
        return;
    }
    setText(TxtLinePayNumber,
            line != 0 ? "Line " + std::to_string(line) + " Pays:" : std::string("Scatter Pay:"));
    if (TxtLinePayValue) {
        TxtLinePayValue->RunCountTo(value, "");
    }
}

// Shows the wins in a fixed order: bonus, lines, scatter, 2 s for each. Two line wins and nothing
// else take 1 + 2 * 2 = 5 s before AutoSpin is called.
engine::Routine MobileSlotGameView::presentation() {
    co_await engine::waitSeconds(kFirstWinDelay);
    if (!slotModel.get()) {
        co_return;
    }
    // The reference is kept across the waits, so the model has to stay alive until the routine
    // ends or is stopped.
    ISlotModel& model = *slotModel.get();
    if (model.BonusWinItem().MatchCount == kBonusMatch) {
        if (ReelView) {
            ReelView->ShowWinItem(model.BonusWinItem());
        }
        play(SoundModel::SOUND_SLOT_BONUS);
        co_await engine::waitSeconds(kWinSeconds);
        // A triggered bonus ends the presentation here: the line and scatter wins are not stepped
        // through, and AutoSpin is not called.
        if (model.CheckTriggerBonus()) {
            if (ReelView) {
                ReelView->HideWin();
            }
            co_return;
        }
    }
    // The routine keeps its own list because it is suspended between wins; a change to the model's
    // list in the meantime can't upset the loop.
    const std::vector<protocol::slots::WinItem> lines = model.LineWinList();
    for (const auto& win : lines) {
        if (ReelView) {
            ReelView->ShowWinItem(win);
        }
        if (LineView) {
            LineView->ShowLineCircle(win.LineNum);
        }
        if (win.LocList && !win.LocList->empty()) {
            // The win's first location picks the text: Pos 2 uses the second one, any other Pos
            // the first.
            ShowWinMoneyOnReel(win.LocList->front().Pos == 2 ? 2 : 1, win.Amount);
        } else {
            ShowWinMoneyOnReel(0, 0);
        }
        UpdateLinePayInfo(win.LineNum, win.Amount);
        co_await engine::waitSeconds(kWinSeconds);
    }
    // Clears the last line's amount so that it doesn't stay on the reels during the scatter win.
    if (!lines.empty()) {
        ShowWinMoneyOnReel(0, 0);
    }
    // Three or more scatters qualify, whereas the bonus above needs exactly three.
    if (model.ScatterWinItem().MatchCount >= kScatterMatch) {
        if (ReelView) {
            ReelView->ShowWinItem(model.ScatterWinItem());
        }
        UpdateLinePayInfo(0, model.ScatterWinItem().Amount);
        play(SoundModel::SOUND_SLOT_SCATTER);
        co_await engine::waitSeconds(kWinSeconds);
    }
    if (ReelView) {
        ReelView->HideWin();
    }
    ShowBigWin(false);
    // Comes last, so an automatic spin can't start while wins are still being shown.
    AutoSpin();
}

}  // namespace quorva::games::slots
