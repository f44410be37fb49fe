/*
 * Drives the slot screen: button presses, the bet and balance shown, automatic spins, and the
 * popups that go with each bonus stage. A press starts the reels at once and raises an action for
 * the spin request; the later game state reaches StateChange, which updates the reels and frees
 * the next request. Three flags carry a round: isRequestSpin while a request is unanswered, isSpin
 * while a press may still stop the reels, and triggerSpin from the spin state to the show state.
 * init resets all of this and then replays the current state, so the screen can be entered in the
 * middle of a round.
 */
#include "games/slots/views/MobileSlotGame/MobileSlotGameView.h"

#include "common/format/MoneyHelper.h"
#include "games/slots/SlotPrefab.h"
#include "games/slots/views/MobileSlotGame/SlotAmounts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::games::slots {
namespace {

using common::SoundModel;
using protocol::PayTypes;
using protocol::SlotStateCode;

// The number of spins granted each time automatic play is switched on.
constexpr std::int64_t kAutoSpins = 100;
constexpr double kHistorySeconds = 0.5;

std::int32_t code(SlotStateCode s) {
    return static_cast<std::int32_t>(s);
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

template <class C>
void showOf(const engine::Ref<C>& component, bool on) {
    if (component) {
        component->gameObject().setActive(on);
    }
}

void setText(const engine::Ref<ui::Text>& text, std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

void setSprite(ui::Image* image, const ui::SpritePtr& sprite) {
    // A missing sprite leaves the current picture in place instead of blanking it.
    if (image != nullptr && sprite) {
        image->setSprite(sprite);
    }
}

// Returns the image on the button's own object; the icon on its first child is a separate image,
// found by takeIconImage.
ui::Image* backgroundOf(const engine::Ref<ui::Button>& button) {
    return button ? button->gameObject().getComponent<ui::Image>() : nullptr;
}

}  // namespace

void MobileSlotGameView::onCreate() {
    tweener_ = std::make_shared<tween::Tweener>();
}

void MobileSlotGameView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweener_.get()) {
        tweener_.get()->update(s->clock().deltaTime());
    }
}

void MobileSlotGameView::onFixedUpdate() {
    // Time adds up only while the big win panel is active, and the panel is closed on the first
    // fixed step that takes the total above 5 seconds.
    if (!BigWinPanel || !BigWinPanel->activeSelf()) {
        return;
    }
    if (auto* s = scene()) {
        time += s->clock().fixedDeltaTime();
    }
    if (time > 5.0f) {
        ShowBigWin(false);
    }
}

void MobileSlotGameView::onDestroy() {
    // The routines are stopped and the callback dropped before the base class tears down, so
    // nothing started here goes on to raise actions during destruction.
    stopRoutines();
    ActionView = Action{};
    CloneableView::onDestroy();
}

// --- derived values -------------------------------------------------------

std::int32_t MobileSlotGameView::GameState() const {
    return slotStateModel.get() ? slotStateModel.get()->GameState() : 0;
}

bool MobileSlotGameView::IsSpectator() const {
    return slotModel.get() && slotModel.get()->IsSpectator();
}

// A new spin may start from the normal show state, from the wait before the free spins, and from
// the show state between free spins.
bool MobileSlotGameView::isAllowSpin() const {
    const auto s = GameState();
    return s == code(SlotStateCode::state_show) ||
           s == code(SlotStateCode::state_bonus_waiting_start) ||
           s == code(SlotStateCode::state_bonus_show);
}

bool MobileSlotGameView::isAllowChangePayType() const {
    const auto s = GameState();
    // This is a range test on the numeric codes, so it relies on the order of SlotStateCode: a
    // state added between state_init and state_show would also allow a change of bet.
    return s >= code(SlotStateCode::state_init) && s <= code(SlotStateCode::state_show);
}

std::int64_t MobileSlotGameView::BetPerLine() const {
    const auto machine = slotModel.get() ? slotModel.get()->GetMachineItem() : nullptr;
    const std::int64_t perLine = machine ? machine->BetAmountPerLine : 0;
    const auto type = slotModel.get() ? static_cast<std::int64_t>(slotModel.get()->PayType()) : 0;
    // The pay type's numeric code is itself the multiplier: with 200 per line on the machine and a
    // code of 3, the bet per line is 600. Without a machine or a model the result is 0.
    return SlotMul(perLine, type, "the bet per line");
}

std::int64_t MobileSlotGameView::TotalBet() const {
    return SlotMul(BetPerLine(), LINES, "the total bet");
}

std::int64_t MobileSlotGameView::Credit() const {
    const auto user = slotUserModel.get() ? slotUserModel.get()->SlotUserItem() : nullptr;
    return user ? user->Credit : 0;
}

// --- small helpers ----------------------------------------------------------

void MobileSlotGameView::raise(std::string_view action, std::any data) {
    // With no callback set, before the mediator registers or after it is removed, the action is
    // dropped silently.
    if (ActionView) {
        ActionView(action, data);
    }
}

void MobileSlotGameView::play(std::string_view sound) {
    if (soundModel.get()) {
        soundModel.get()->Play(std::string(sound), false, 0);
    }
}

void MobileSlotGameView::playLoop(std::string_view sound) {
    if (soundModel.get()) {
        soundModel.get()->PlayLoop(std::string(sound));
    }
}

void MobileSlotGameView::stopLoop(std::string_view sound) {
    if (soundModel.get()) {
        soundModel.get()->StopLoopSound(std::string(sound));
    }
}

void MobileSlotGameView::StopWinSound() {
    if (soundModel.get()) {
        // Ends the sound that UpdateBalance starts with PlaySubSound for a gain; the looping spin
        // sound is stopped separately by name.
        soundModel.get()->StopSubSound();
    }
}

void MobileSlotGameView::wire(engine::Ref<ui::Button>& button,
                              void (MobileSlotGameView::*handler)()) {
    if (!button) {
        return;
    }
    // The handler is replaced, not added, so running init again does not make one press fire
    // twice.
    button->onClick.replace([this, handler] { (this->*handler)(); });
    button->setNavigation(ui::NavigationMode::None);
}

void MobileSlotGameView::takeIconImage(engine::Ref<ui::Image>& image,
                                       engine::Ref<ui::Button>& button) {
    // An image that is already assigned is kept; only an empty one is filled from the button's
    // first child.
    if (image || !button || button->gameObject().childCount() == 0) {
        return;
    }
    if (engine::GameObject* first = button->gameObject().child(0)) {
        image = first->getComponent<ui::Image>();
    }
}

void MobileSlotGameView::stopRoutines() {
    stopRoutine_.stop();
    showRoutine_.stop();
}

// --- set-up -----------------------------------------------------------------

void MobileSlotGameView::init() {
    wire(BtnMachine, &MobileSlotGameView::BtnMachineListOnClick);
    wire(BtnPlay, &MobileSlotGameView::BtnPlayOnClick);
    wire(BtnSpin, &MobileSlotGameView::BtnSpinOnClick);
    wire(BtnAutoSpin, &MobileSlotGameView::BtnAutoSpinOnClick);
    // Automatic play is reset before showAutoSpin, which draws its label and picture from these
    // two fields.
    isAutoSpin = false;
    autoSpinRemain = 0;
    showAutoSpin();
    wire(BtnInfo, &MobileSlotGameView::BtnInfoOnClick);
    wire(BtnPlus, &MobileSlotGameView::BtnPlusOnClick);
    // The icons have to be found before UpdateButtonPay below, which skips the sprite of any icon
    // that is still null.
    takeIconImage(BtnX1Image, BtnX1);
    takeIconImage(BtnX3Image, BtnX3);
    takeIconImage(BtnMaxImage, BtnMax);
    wire(BtnX1, &MobileSlotGameView::BtnX1OnClick);
    wire(BtnX3, &MobileSlotGameView::BtnX3OnClick);
    wire(BtnMax, &MobileSlotGameView::BtnMaxOnClick);

    UpdateButtonPay();
    // Line -1 with amount 0 is the pair used to clear the line pay text, here and in StartSpin.
    UpdateLinePayInfo(-1, 0);
    if (TxtWin) {
        TxtWin->RunCountTo(0, "");
    }
    const auto machine = slotModel.get() ? slotModel.get()->GetMachineItem() : nullptr;
    setText(TxtMachineId, "Machine #" + (machine ? machine->MachineId.value_or("") : ""));
    if (Balance) {
        Balance->RunCountTo(Credit(), "");
    }
    // Besides showing the credit, this stores it in currentCredit, the base from which the next
    // gain is measured.
    UpdateBalance(true);
    ShowWinMoneyOnReel(0, 0);
    if (HistoryPanel && HistoryClose) {
        HistoryPanel->setLocalPosition(HistoryClose->localPosition());
    }

    const bool player = !IsSpectator();
    show(SpinLabel, player);
    showOf(BtnX1, player);
    showOf(BtnX3, player);
    showOf(BtnMax, player);
    showOf(BtnInfo, player);
    if (BtnSpin) {
        // A spectator still sees the spin button but cannot press it, while the bet and info
        // buttons are hidden altogether.
        BtnSpin->setInteractable(player);
    }

    // Stopped before the flags and win lists are cleared, so that a routine left from an earlier
    // round cannot carry on over the reset screen.
    stopRoutines();
    if (LineView) {
        LineView->HideLineCircle();
    }
    triggerSpin = false;
    isRequestSpin = false;
    isSpin = false;
    isOpenHistory = false;
    if (slotModel.get()) {
        // Empty values replace the wins the model still holds from the last round, so they are not
        // shown again.
        slotModel.get()->LineWinList({});
        slotModel.get()->ScatterWinItem({});
        slotModel.get()->BonusWinItem({});
    }
    if (ReelView) {
        ReelView->SetReelStart();
    }
    InitView();
    // InitView only chooses the popups, so the state is replayed here for its other effects. In
    // state_bonus_end, for example, this sets isBonusEnd, without which the end popup would not be
    // removed at the next state_show.
    StateChange(GameState());
}

void MobileSlotGameView::InitView() {
    const auto s = GameState();
    // The names are wrapped in std::string because the mediator accepts a prefab payload of
    // exactly that type.
    auto add = [this](std::string_view name) { raise(ADD_PREFAB_EVENT, std::string(name)); };
    auto remove = [this](std::string_view name) { raise(REMOVE_PREFAB_EVENT, std::string(name)); };
    if (s == code(SlotStateCode::state_bonus_choosing)) {
        add(SlotPrefab::BonusCardPrefab);
    } else if (s == code(SlotStateCode::state_bonus_waiting_start)) {
        remove(SlotPrefab::BonusCardPrefab);
        add(SlotPrefab::BonusPrefab);
    } else if (s == code(SlotStateCode::state_bonus_spin) ||
               s == code(SlotStateCode::state_bonus_show)) {
        add(SlotPrefab::BonusPrefab);
    } else if (s >= code(SlotStateCode::state_bonus_double_down) &&
               s <= code(SlotStateCode::state_bonus_double_down_result3)) {
        add(SlotPrefab::DoubleDownPrefab);
    } else if (s == code(SlotStateCode::state_bonus_end)) {
        add(SlotPrefab::BonusEndPrefab);
    }
    // The spectator popups are removed in every case and added back only when watching, which also
    // clears them once a watcher has become a player.
    remove(SlotPrefab::SlotSpectatorPrefab);
    remove(SlotPrefab::SlotStopWatchingPrefab);
    if (IsSpectator()) {
        add(SlotPrefab::SlotStopWatchingPrefab);
        add(SlotPrefab::SlotSpectatorPrefab);
    }
    remove(SlotPrefab::SlotMachineListPrefab);
    raise(SHOW_ROOM_BOTTOM, true);
    raise(SHOW_ROOM_CLOSE, true);
    if (HistoryPanel && HistoryClose) {
        HistoryPanel->setLocalPosition(HistoryClose->localPosition());
    }
}

// --- the game state -----------------------------------------------------------

void MobileSlotGameView::StateChange(std::int32_t state) {
    switch (static_cast<SlotStateCode>(state)) {
        case SlotStateCode::state_spin:
        case SlotStateCode::state_bonus_spin:
            // Spectators never get past the guard in BtnSpinOnClick, so their reels start from the
            // state. A player's reels have been turning since the press and must not be restarted
            // here.
            if (IsSpectator()) {
                StartSpin();
            }
            triggerSpin = true;
            break;
        case SlotStateCode::state_show:
            UpdateReels();
            // The request counts as answered from here, while isSpin can still be true; that
            // combination is what lets a further press stop the reels early.
            isRequestSpin = false;
            // The end popup stays up until the first normal show state after the bonus, and the
            // flag makes sure it is removed only once.
            if (isBonusEnd) {
                isBonusEnd = false;
                raise(REMOVE_PREFAB_EVENT, std::string(SlotPrefab::BonusEndPrefab));
            }
            triggerSpin = false;
            break;
        case SlotStateCode::state_bonus_trigger:
            if (slotModel.get()) {
                slotModel.get()->CheckTriggerBonus(true);
            }
            break;
        case SlotStateCode::state_bonus_choosing:
            // A big win still on display is closed first so that it does not cover the card
            // choice.
            ShowBigWin(false);
            raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::BonusCardPrefab));
            if (slotModel.get()) {
                slotModel.get()->CheckTriggerBonus(false);
            }
            break;
        case SlotStateCode::state_bonus_waiting_start:
            raise(REMOVE_PREFAB_EVENT, std::string(SlotPrefab::BonusCardPrefab));
            raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::BonusPrefab));
            // Frees the button for the first free spin; the request that triggered the bonus may
            // not have passed through a show state.
            isRequestSpin = false;
            break;
        case SlotStateCode::state_bonus_show:
            UpdateReels();
            triggerSpin = false;
            isRequestSpin = false;
            break;
        case SlotStateCode::state_bonus_double_down:
            ShowBigWin(false);
            raise(REMOVE_PREFAB_EVENT, std::string(SlotPrefab::BonusPrefab));
            raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::DoubleDownPrefab));
            break;
        case SlotStateCode::state_bonus_end:
            raise(REMOVE_PREFAB_EVENT, std::string(SlotPrefab::DoubleDownPrefab));
            raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::BonusEndPrefab));
            isBonusEnd = true;
            break;
        default:
            break;
    }
}

// --- presses ----------------------------------------------------------------

void MobileSlotGameView::BtnSpinOnClick() {
    // Manual presses, automatic spins, a change of bet and the free spin start event all come
    // through here, so these guards hold for each of them and their order matters.
    if (IsSpectator()) {
        return;
    }
    const std::int64_t credit = Credit();
    // With a credit of 500 and a total bet of 900 the buy-in dialog opens instead of a spin. The
    // separate test for zero is needed when the total bet is itself 0, as it is without a machine,
    // because 0 < 0 would let the spin through.
    if (isAllowBuyIn() && (credit <= 0 || credit < TotalBet())) {
        raise(CLICK_BUYIN_EVENT);
        isRequestSpin = false;
        return;
    }
    // Until the request is answered or refused, further presses do nothing, so one round sends one
    // request.
    if (isRequestSpin) {
        return;
    }
    // The request has been answered but the reels are still going, so this press means stop: the
    // flag is cleared, the reels are cut short and the result is shown. The next press can then
    // start a spin.
    if (isSpin) {
        isSpin = false;
        CutStopSpin();
        ShowDown();
        return;
    }
    if (!isAllowSpin()) {
        return;
    }
    // Set before the request is raised, so a press that arrives while the action is being handled
    // is already blocked.
    isRequestSpin = true;
    StartSpin();
    protocol::slots::SpinItem spin;
    // This field carries the pay type's code, not a money amount; the money is worked out from it
    // in BetPerLine.
    spin.BetCreditPerLine =
        slotModel.get() ? static_cast<std::int64_t>(slotModel.get()->PayType()) : 0;
    const auto bonus = slotBonusModel.get() ? slotBonusModel.get()->BonusItem() : nullptr;
    // Only a paid spin lowers the balance. With a credit of 1000 and a total bet of 300 the
    // display runs to 700 at once, but currentCredit stays at 1000 because this is the overload
    // that only draws.
    if (!bonus || bonus->FreeSpinLeft == 0) {
        UpdateBalance(SlotAdd(credit, -TotalBet(), "the balance after the bet"));
    }
    raise(CLICK_SPIN_EVENT, spin);
    StopWinSound();
}

void MobileSlotGameView::StartSpin() {
    isSpin = true;
    // The routines go first, since one that is still presenting the last win could draw it again
    // after the clearing below.
    stopRoutines();
    UpdateLinePayInfo(-1, 0);
    if (ReelView) {
        ReelView->HideWin();
    }
    ShowWinMoneyOnReel(0, 0);
    if (LineView) {
        LineView->HideLineCircle();
    }
    if (TxtWin) {
        TxtWin->RunCountTo(0, "");
    }
    ShowBigWin(false);
    if (SkelSpin) {
        // The skeleton is initialised on first use, then checked again, because it may still be
        // invalid and only a valid one is given the animation.
        if (!SkelSpin->valid()) {
            SkelSpin->initialize(false);
        }
        if (SkelSpin->valid()) {
            SkelSpin->setAnimation(0, "spin", false);
        }
    }
    // The loop has no end of its own: SpinFail stops it after a refusal and the mediator stops it
    // on removal.
    playLoop(SoundModel::SOUND_SLOT_SPIN_START);
    if (ReelView) {
        ReelView->SetReelStart();
    }
}

void MobileSlotGameView::setPayType(PayTypes type) {
    if (!isAllowChangePayType()) {
        return;
    }
    if (slotModel.get()) {
        // The model has to change before the next two calls: UpdateButtonPay lights the button
        // from it, and the spin request takes its bet from it. Choosing a bet therefore also acts
        // as a press on spin.
        slotModel.get()->PayType(type);
    }
    UpdateButtonPay();
    BtnSpinOnClick();
}

void MobileSlotGameView::BtnX1OnClick() {
    setPayType(PayTypes::X1);
}

void MobileSlotGameView::BtnX3OnClick() {
    setPayType(PayTypes::X3);
}

void MobileSlotGameView::BtnMaxOnClick() {
    setPayType(PayTypes::Max);
}

void MobileSlotGameView::showAutoSpin() {
    if (auto* image = backgroundOf(BtnAutoSpin)) {
        setSprite(image, isAutoSpin ? AutoSpin_On : AutoSpin_Off);
    }
    setText(TxtAutoSpinAmount, "Auto(" + std::to_string(autoSpinRemain) + ")");
}

void MobileSlotGameView::BtnAutoSpinOnClick() {
    if (isAllowBuyIn() && Credit() <= 0) {
        raise(CLICK_BUYIN_EVENT);
        return;
    }
    play(SoundModel::SOUND_CLICK);
    isAutoSpin = !isAutoSpin;
    const auto bonus = slotBonusModel.get() ? slotBonusModel.get()->BonusItem() : nullptr;
    // While free spins are left, automatic play cannot be switched off. If it was on, the toggle
    // turns it off, this turns it back on, and the count returns to 100.
    if (bonus && bonus->FreeSpinLeft > 0) {
        isAutoSpin = true;
    }
    autoSpinRemain = isAutoSpin ? kAutoSpins : 0;
    showAutoSpin();
}

void MobileSlotGameView::AutoSpin() {
    if (IsSpectator()) {
        return;
    }
    const auto bonus = slotBonusModel.get() ? slotBonusModel.get()->BonusItem() : nullptr;
    // Free spins come first: they run even with automatic play off and do not use up its count.
    if (bonus && bonus->FreeSpinLeft > 0) {
        BtnSpinOnClick();
        return;
    }
    if (!isAutoSpin) {
        return;
    }
    if (autoSpinRemain > 0) {
        BtnSpinOnClick();
        // The count falls after the press, so the 100th automatic spin takes it from 1 to 0 while
        // isAutoSpin stays true. The following call finds 0 and switches automatic play off.
        --autoSpinRemain;
        showAutoSpin();
        return;
    }
    isAutoSpin = false;
    showAutoSpin();
}

void MobileSlotGameView::BtnPlayOnClick() {
    raise(CLICK_BUYIN_EVENT);
}

void MobileSlotGameView::BtnPlusOnClick() {
    if (isAllowBuyIn()) {
        raise(CLICK_BUYIN_EVENT);
    }
    play(SoundModel::SOUND_CLICK);
}

void MobileSlotGameView::BtnMachineListOnClick() {
    // The history panel and the machine list are not kept open together: this closes the history,
    // and ShowHistory removes the list when the history opens.
    if (isOpenHistory) {
        isOpenHistory = false;
        ShowHistory();
    }
    play(SoundModel::SOUND_CLICK);
    raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::SlotMachineListPrefab));
}

void MobileSlotGameView::BtnInfoOnClick() {
    if (isOpenHistory) {
        isOpenHistory = false;
        ShowHistory();
    }
    raise(REMOVE_PREFAB_EVENT, std::string(SlotPrefab::SlotMachineListPrefab));
    raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::SlotInfoPrefab));
    // The room's bottom bar and close button are hidden while the info screen is up; InitView is
    // where both are shown again.
    raise(SHOW_ROOM_BOTTOM, false);
    raise(SHOW_ROOM_CLOSE, false);
    play(SoundModel::SOUND_CLICK);
}

void MobileSlotGameView::BtnHistoryOnClick() {
    play(SoundModel::SOUND_CLICK);
    isOpenHistory = !isOpenHistory;
    ShowHistory();
    raise(SHOW_ROOM_BOTTOM, !isOpenHistory);
}

void MobileSlotGameView::ShowHistory() {
    const auto& to = isOpenHistory ? HistoryOpen : HistoryClose;
    if (HistoryPanel && to && tweener_.get()) {
        // A slide still in progress is ended first, otherwise two tweens would pull the panel
        // towards different places. The new one starts from wherever the panel is now, so a quick
        // double press reverses smoothly.
        tweener_.get()->kill(&*HistoryPanel);
        tween::moveLocal(*tweener_.get(), *HistoryPanel, to->localPosition(), kHistorySeconds);
    }
    if (isOpenHistory) {
        raise(REMOVE_PREFAB_EVENT, std::string(SlotPrefab::SlotMachineListPrefab));
    }
}

// --- bet and balance --------------------------------------------------------

void MobileSlotGameView::UpdateButtonPay() {
    // Everything is switched off first, then the chosen button alone is lit, so no earlier choice
    // stays highlighted.
    setSprite(backgroundOf(BtnX1), BtnGreen_Off);
    setSprite(backgroundOf(BtnX3), BtnGreen_Off);
    setSprite(backgroundOf(BtnMax), BtnRed_Off);
    setSprite(BtnX1Image.get(), X1_Off);
    setSprite(BtnX3Image.get(), X3_Off);
    setSprite(BtnMaxImage.get(), Max_Off);
    const auto type = slotModel.get() ? static_cast<std::int32_t>(slotModel.get()->PayType()) : 0;
    if (type == static_cast<std::int32_t>(PayTypes::Max)) {
        setSprite(backgroundOf(BtnMax), BtnRed_On);
        setSprite(BtnMaxImage.get(), Max_On);
    } else if (type == static_cast<std::int32_t>(PayTypes::X3)) {
        setSprite(backgroundOf(BtnX3), BtnGreen_On);
        setSprite(BtnX3Image.get(), X3_On);
    } else if (type == static_cast<std::int32_t>(PayTypes::X1)) {
        setSprite(backgroundOf(BtnX1), BtnGreen_On);
        setSprite(BtnX1Image.get(), X1_On);
    } else {
        setSprite(backgroundOf(BtnMax), BtnGreen_On);
    }
    // Both amounts depend on the pay type, so they are redrawn together with the buttons.
    UpdateMoneyPerLine(BetPerLine());
    UpdateTotalMoney(TotalBet());
}

void MobileSlotGameView::UpdateMoneyPerLine(std::int64_t value) {
    setText(TxtMoneyPerLine, common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(value));
}

void MobileSlotGameView::UpdateTotalMoney(std::int64_t value) {
    setText(TxtTotalBet, common::MoneyHelper::ConvertMoneyWithComma(value));
}

void MobileSlotGameView::UpdateBalance(bool isBuyin) {
    const std::int64_t credit = Credit();
    // True means the change is not a win, as after a buy-in, on set-up or after a refusal. With
    // false, a rise from 1000 to 1200 plays the win sound and passes a gain of 200 to ExpVO; an
    // equal or lower credit only updates the number.
    if (!isBuyin && credit > currentCredit) {
        if (soundModel.get()) {
            soundModel.get()->PlaySubSound(std::string(SoundModel::SOUND_SLOT_WIN));
        }
        if (ExpVO) {
            ExpVO->SetData(SlotAdd(credit, -currentCredit, "the gain"));
        }
    }
    // Stored after the gain is worked out, since the subtraction above needs the old value. The
    // int64 argument below then picks the overload that only draws.
    currentCredit = credit;
    UpdateBalance(credit);
}

void MobileSlotGameView::UpdateBalance(std::int64_t value) {
    if (Balance) {
        Balance->RunCountTo(value, "");
    }
}

void MobileSlotGameView::SetSkeletons(const std::shared_ptr<const anim::SkeletonData>& spin,
                                      const std::shared_ptr<const anim::SkeletonData>& bigWin) {
    if (SkelSpin) {
        SkelSpin->setSkeletonData(spin);
        // The spin skeleton is rebuilt at once with its new data so that StartSpin finds it ready;
        // the big win skeletons below are only given theirs.
        SkelSpin->initialize(true);
    }
    for (auto* skel : {&SkelBW_1, &SkelBW_2, &SkelBW_3}) {
        if (*skel) {
            (*skel)->setSkeletonData(bigWin);
        }
    }
}

void MobileSlotGameView::SpinFail() {
    log::info("MobileSlotGameView:: the spin was refused; the reels land on the last window");
    // The routines are stopped before the reels are forced to land, so that none of them goes on
    // with a stop sequence for a spin that did not take place.
    stopRoutines();
    QuickStopRoll(false);
    // All three round flags are cleared, because a refusal is not followed here by a show state
    // that would do it; a flag left set would block or misread the next press.
    isRequestSpin = false;
    isSpin = false;
    triggerSpin = false;
    stopLoop(SoundModel::SOUND_SLOT_SPIN_START);
    // Puts back the bet that BtnSpinOnClick had already taken off the display: if 700 was shown
    // for a credit of 1000, it runs back to 1000. Passing true keeps this from counting as a win.
    UpdateBalance(true);
}

}  // namespace quorva::games::slots
