/*
 * Plays the dice gamble: the player calls small or big, or collects the win. Init builds the dice
 * and restores the round in progress, and StateChange then moves the panel one state at a time,
 * reading the round from the model. Presses pass through pressAllowed, which lets one request out
 * until a new round, the end of the bonus or a refusal clears isRequest. The collect press waits
 * in ChickenThread before its event goes out.
 */
#include "games/slots/views/MobileSlotDoubleDown/MobileSlotDoubleDownView.h"

#include <string>

#include "common/format/MoneyHelper.h"
#include "games/slots/views/MobileSlotGame/SlotAmounts.h"
#include "platform/anim/AnimationState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {
namespace {

using common::SoundModel;
using protocol::SlotStateCode;

constexpr std::int32_t kTriple = 16;
constexpr std::int32_t kSingle = 32;
constexpr std::int32_t kDoubleUpTo = 15;
constexpr float kWaitScale = 0.7f;

std::int32_t stateOf(SlotStateCode code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace

// Turns the bonus total into the amount shown as held. With a total of 500, a TimeX of 4 gives
// 1000, 16 gives 1500 and 32 gives 500; 20 fits no case and gives nothing.
std::optional<std::int64_t> MobileSlotDoubleDownView::HeldWin(std::int32_t timeX,
                                                              std::int64_t value) {
    std::int64_t factor = 0;
    if (timeX <= kDoubleUpTo) {
        factor = 2;
    } else if (timeX == kTriple) {
        factor = 3;
    } else if (timeX == kSingle) {
        factor = 1;
    } else {
        return std::nullopt;
    }
    return SlotMul(value, factor, "MobileSlotDoubleDownView:: held win");
}

// Returns a copy, or an empty item when the model holds none, so callers can read the fields
// without a null check.
protocol::slots::DoubleDownItem MobileSlotDoubleDownView::item() const {
    const auto held = slotDoubleDownModel ? slotDoubleDownModel->DoubleDownItem() : nullptr;
    return held ? *held : protocol::slots::DoubleDownItem{};
}

void MobileSlotDoubleDownView::play(std::string_view sound) {
    if (soundModel) {
        soundModel->Play(std::string(sound), false, 0);
    }
}

void MobileSlotDoubleDownView::character(std::string_view animation, float timeScale) {
    if (!Skel) {
        return;
    }
    // The skeleton is set up on first use. This comes before the time scale, because the animation
    // state is looked up only afterwards.
    if (!Skel->valid() && skeletonData.get()) {
        Skel->setSkeletonData(skeletonData);
        Skel->initialize(true);
    }
    if (auto* state = Skel->state()) {
        state->setTimeScale(timeScale);
    }
    Skel->setAnimation(0, animation, true);
}

// Each call adds three new dice and ListDice keeps just the latest, so it belongs in Init alone.
void MobileSlotDoubleDownView::makeDice() {
    const engine::Ref<engine::GameObject>* parents[] = {&DiceParent_1, &DiceParent_2,
                                                        &DiceParent_3};
    const engine::GameObject* tmpl = resources ? resources->findTemplate(DIE_TEMPLATE) : nullptr;
    if (tmpl == nullptr || scene() == nullptr) {
        log::error("MobileSlotDoubleDownView:: no die template " + std::string(DIE_TEMPLATE));
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* parent = parents[i]->get();
        // A die whose parent is not set hangs on the panel itself.
        auto& die = scene()->instantiate(*tmpl, parent != nullptr ? parent : &gameObject());
        die.setLocalPosition({0, 0, 0});
        die.setLocalScale({1, 1, 1});
        auto* roll = die.getComponent<anim::StateAnimator>();
        // A template without an animator leaves this entry empty; the roll and result methods skip
        // such a die.
        ListDice[i] = engine::Ref<anim::StateAnimator>(roll);
        if (roll != nullptr) {
            auto* image = die.getComponent<ui::Image>();
            std::shared_ptr<const ui::SpriteSource> source = sprites;
            // The animator reports frame names and this puts the matching sprite on the die. The
            // lambda shares ownership of the sprite source, and a name the source does not know
            // leaves the previous picture up.
            roll->onFrame = [image, source](std::string_view frame) {
                if (image != nullptr && source) {
                    if (auto sprite = source->sprite(frame)) {
                        image->setSprite(std::move(sprite));
                    }
                }
            };
        }
    }
}

void MobileSlotDoubleDownView::Init() {
    makeDice();
    const auto machine = slotModel ? slotModel->GetMachineItem() : nullptr;
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // Only the user whose key is on the machine may play; a missing user or machine also counts as
    // a spectator.
    isSpectator = !me || !machine || me->UserKey != machine->UserKey;
    if (BtnSmall) {
        BtnSmall->onClick.replace([this] { OnClickBtnSmall(); });
    }
    if (BtnBig) {
        BtnBig->onClick.replace([this] { OnClickBtnBig(); });
    }
    if (BtnChicken) {
        BtnChicken->onClick.replace([this] { OnClickBtnChicken(); });
    }
    isRequest = false;
    const auto bonus = slotBonusModel ? slotBonusModel->BonusItem() : nullptr;
    UpdateMoney(bonus ? bonus->TotalAmount : 0);
    UpdateRate();
    ShowResult(false);
    ShowButtonBlur(false);
    InitView();
}

// Rebuilds the dice for a panel opened in mid-round. StateChange sets one die per result, so at
// the second result the first die has to be restored here, with the third still rolling.
void MobileSlotDoubleDownView::InitView() {
    const auto d = item();
    const auto state = slotStateModel ? slotStateModel->GameState() : 0;
    switch (static_cast<SlotStateCode>(state)) {
        case SlotStateCode::state_bonus_double_down_start:
            StartRollDice();
            break;
        case SlotStateCode::state_bonus_double_down_result1:
            StartRollDice();
            ShowDiceResult(0, d.Result1);
            break;
        case SlotStateCode::state_bonus_double_down_result2:
            StartRollDice();
            ShowDiceResult(0, d.Result1);
            ShowDiceResult(1, d.Result2);
            break;
        case SlotStateCode::state_bonus_double_down_end:
        case SlotStateCode::state_bonus_end:
            break;
        // The third result and the states outside the roll show all three dice at rest.
        default:
            ShowDiceResult(0, d.Result1);
            ShowDiceResult(1, d.Result2);
            ShowDiceResult(2, d.Result3);
            break;
    }
}

// Applies one step of the round. States not listed change nothing, so the panel keeps its last
// look.
void MobileSlotDoubleDownView::StateChange(std::int32_t state) {
    const auto d = item();
    log::info("MobileSlotDoubleDownView:: state " + std::to_string(state) + " TimeX " +
              std::to_string(d.TimeX));
    const auto bonus = slotBonusModel ? slotBonusModel->BonusItem() : nullptr;
    const std::int64_t total = bonus ? bonus->TotalAmount : 0;
    switch (static_cast<SlotStateCode>(state)) {
        case SlotStateCode::state_bonus_double_down:
            // A new round accepts presses again and clears the previous round's dimming and
            // result.
            isRequest = false;
            UpdateMoney(total);
            UpdateRate();
            ShowButtonBlur(false);
            ShowResult(false);
            break;
        case SlotStateCode::state_bonus_double_down_start:
            if (soundModel) {
                soundModel->PlayLoop(std::string(SoundModel::SOUND_SHAKE_DICE));
            }
            StartRollDice();
            UpdateUserBetOnBigOrSmall();
            break;
        case SlotStateCode::state_bonus_double_down_result1:
            play(SoundModel::SOUND_DICE_KQ);
            ShowDiceResult(0, d.Result1);
            break;
        case SlotStateCode::state_bonus_double_down_result2:
            play(SoundModel::SOUND_DICE_KQ);
            ShowDiceResult(1, d.Result2);
            break;
        case SlotStateCode::state_bonus_double_down_result3:
            play(SoundModel::SOUND_DICE_KQ);
            if (soundModel) {
                soundModel->StopLoopSound(std::string(SoundModel::SOUND_SHAKE_DICE));
            }
            ShowDiceResult(2, d.Result3);
            break;
        // The held amount is not recounted here; it follows with the next round or the end of the
        // bonus.
        case SlotStateCode::state_bonus_double_down_end:
            ShowResult(true);
            UpdateRate();
            break;
        case SlotStateCode::state_bonus_end:
            isRequest = false;
            UpdateMoney(total);
            UpdateRate();
            break;
        default:
            break;
    }
}

// When HeldWin gives nothing, the amount already on screen stays.
void MobileSlotDoubleDownView::UpdateMoney(std::int64_t value) {
    if (const auto shown = HeldWin(item().TimeX, value); shown && TxtMoney) {
        TxtMoney->RunCountTo(*shown, "");
    }
}

void MobileSlotDoubleDownView::UpdateRate() {
    const auto d = item();
    const auto bonus = slotBonusModel ? slotBonusModel->BonusItem() : nullptr;
    // This text shows the plain bonus total, while TxtMoney shows it multiplied: 500 here can
    // stand beside 1000 there.
    if (CurrentWinText) {
        CurrentWinText->setText(
            common::MoneyHelper::ConvertMoneyWithComma(bonus ? bonus->TotalAmount : 0));
    }
    if (TxtRate) {
        TxtRate->setText(std::to_string(d.TimeX) + "x");
    }
    if (TitleText) {
        TitleText->setText(d.TimeX == kTriple ? "Triple or Nothing" : "Double or Nothing");
    }
}

void MobileSlotDoubleDownView::ShowResult(bool isShow) {
    const auto d = item();
    if (BallonChatObj) {
        BallonChatObj->setActive(isShow);
    }
    if (TxtBallon) {
        // Any result other than SMALL reads as "Big"; the text is set even while the balloon is
        // hidden.
        TxtBallon->setText(d.Result == SMALL ? "Small" : "Big");
    }
    if (!isShow) {
        character("dangcingfn", kWaitScale);
        return;
    }
    // The character plays against the user: a right call makes it cry and plays the win sound, a
    // wrong one gets the other animation.
    if (d.Result == d.UserBetOnBigOrSmall) {
        character("crying", 1.0f);
        play(SoundModel::SOUND_BUYIN);
    } else {
        character("an mung", 1.0f);
    }
}

void MobileSlotDoubleDownView::ShowButtonBlur(bool isBlur) {
    for (auto* blur : {&BigBlur, &SmallBlur, &ChickenBlur}) {
        if (*blur) {
            (*blur)->setActive(isBlur);
        }
    }
}

void MobileSlotDoubleDownView::ShowDiceResult(int index, int value) {
    // A value no die face has becomes 1, so the trigger is always one of "To1" to "To6"; index 2
    // with value 4 sends "To4" to the third die.
    if (value < 1 || value > 6) {
        value = 1;
    }
    if (index < 0 || index > 2) {
        return;
    }
    if (auto* die = ListDice[static_cast<std::size_t>(index)].get()) {
        die->SetTrigger("To" + std::to_string(value));
    }
}

void MobileSlotDoubleDownView::StartRollDice() {
    for (auto& die : ListDice) {
        if (die) {
            die->gameObject().setActive(true);
            die->setEnabled(true);
            die->Play("roll");
        }
    }
}

// Leaves the called side bright and dims the other two buttons: a SMALL call covers big and
// collect. Anything but SMALL is treated as a big call.
void MobileSlotDoubleDownView::UpdateUserBetOnBigOrSmall() {
    const bool small = item().UserBetOnBigOrSmall == SMALL;
    if (ChickenBlur) {
        ChickenBlur->setActive(true);
    }
    if (SmallBlur) {
        SmallBlur->setActive(!small);
    }
    if (BigBlur) {
        BigBlur->setActive(small);
    }
}

// A press needs a playing user, no request under way and the state that waits for a call. Call and
// collect share this test, so one blocks the other.
bool MobileSlotDoubleDownView::pressAllowed() const {
    const auto state = slotStateModel ? slotStateModel->GameState() : 0;
    return !isSpectator && !isRequest && state == stateOf(SlotStateCode::state_bonus_double_down);
}

void MobileSlotDoubleDownView::call(std::int32_t choice) {
    if (!pressAllowed()) {
        return;
    }
    play(SoundModel::SOUND_CLICK);
    // Set before the dispatch, so a refusal raised while the event is being handled can clear it
    // and is not overwritten afterwards.
    isRequest = true;
    viewDispatcher().dispatch(DOUBLE_DOWN_CLICK_EVENT, choice);
}

void MobileSlotDoubleDownView::OnClickBtnSmall() {
    call(SMALL);
}
void MobileSlotDoubleDownView::OnClickBtnBig() {
    call(BIG);
}

void MobileSlotDoubleDownView::OnClickBtnChicken() {
    if (!pressAllowed()) {
        return;
    }
    // Taken before the wait in ChickenThread, so neither a second collect nor a call can slip in
    // during the delay.
    isRequest = true;
    play(SoundModel::SOUND_CLICK);
    chicken_ = startRoutine(ChickenThread());
}

engine::Routine MobileSlotDoubleDownView::ChickenThread() {
    // Keeps the time scale the character already runs at, or 0.7 when it has no animation state
    // yet.
    character("dangcingfn2", Skel && Skel->state() ? Skel->state()->timeScale() : kWaitScale);
    co_await engine::waitSeconds(kCollectSeconds);
    viewDispatcher().dispatch(BONUS_END_CLICK_EVENT);
}

// Without this the flag would stay set, since a refused request need not bring a new state to
// clear it.
void MobileSlotDoubleDownView::RequestRefused() {
    log::info("MobileSlotDoubleDownView:: refused; the buttons take presses again");
    isRequest = false;
}

void MobileSlotDoubleDownView::onDestroy() {
    // Stop the delayed collect first; it would otherwise resume on a destroyed view and dispatch
    // from it.
    chicken_.stop();
    CloneableView<MobileSlotDoubleDownView>::onDestroy();
}

}  // namespace quorva::games::slots
