/*
 * Shows the desktop table's state and turns its clicks, toggles and slider moves into named
 * actions that leave through one function, raise. Init must run first, since it fills the seat map
 * and wires the controls; calls that name a seat look it up there and do nothing but log when it
 * is missing. The raise amount and its bounds are kept as 64-bit numbers, and the slider only
 * carries a share between 0 and 1, so each change is converted one way or the other. The look
 * chosen in look_ decides how the balance, the stand-up button and the action buttons behave.
 */
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/format/MoneyHelper.h"
#include "games/texas/views/TexasHoldemParam.h"
#include "games/texas/views/parts/TableControls.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/ToggleGroup.h"

namespace quorva::games::texas {
namespace {

using common::MoneyHelper;

// Positions in RoleSprites, so that list has to be filled in the order dealer, big blind, small
// blind.
constexpr std::size_t kDealer = 0;
constexpr std::size_t kBigBlind = 1;
constexpr std::size_t kSmallBlind = 2;

}  // namespace

void DefaultTexasHoldemMainView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

void DefaultTexasHoldemMainView::onUpdate() {
    // Tweens advance by the scene clock's frame time, so they stand still while the view has no
    // scene.
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void DefaultTexasHoldemMainView::Init() {
    // Emptied first so that a repeated Init starts without the seats of the earlier one.
    savePos.clear();
    PlayersDict.clear();
    TableControls::BindSeats(ListPlayerObj, seatHandlers_, savePos, PlayersDict,
                             [this](std::int32_t n) { ClickPlayer(n); });
    // A different seat count is only logged; Init carries on and wires the controls.
    if (ListPlayerObj.size() != static_cast<std::size_t>(kSeats)) {
        log::warning("DefaultTexasHoldemMainView:: the table has " +
                     std::to_string(ListPlayerObj.size()) + " seats, not 9");
    }
    wireControls();
}

void DefaultTexasHoldemMainView::wireControls() {
    // Pairs each button with its handler. A new button needs a row here and a larger array size.
    const std::array<std::pair<ui::Button*, void (DefaultTexasHoldemMainView::*)()>, 7> buttons{{
        {BtnStartGame.get(), &DefaultTexasHoldemMainView::StartGameOnClick},
        {BtnStandUp.get(), &DefaultTexasHoldemMainView::StandUpOnClick},
        {BtnFold.get(), &DefaultTexasHoldemMainView::FoldOnClick},
        {BtnCheck.get(), &DefaultTexasHoldemMainView::CheckOnClick},
        {BtnRaise.get(), &DefaultTexasHoldemMainView::RaiseOnClick},
        {BtnMin.get(), &DefaultTexasHoldemMainView::MinOnClick},
        {BtnMax.get(), &DefaultTexasHoldemMainView::MaxOnClick},
    }};
    TableControls::WireButtons(*this, buttons);
    if (auto* slider = RaiseSlider.get()) {
        // The slider runs over its track (0 to 1); the amount is mapped in 64 bits.
        slider->setWholeNumbers(false);
        slider->setMinValue(0);
        slider->setMaxValue(1);
    }
    // The callback receives a share of the track, not an amount of money; UpdateCurrentRaiseValue
    // does the conversion.
    TableControls::ListenSlider(RaiseSlider.get(), sliderListener_,
                                [this](float t) { UpdateCurrentRaiseValue(t); });
    TableControls::WireToggle(BtnCheckFold.get(), [this](bool on) { CheckFoldOnClick(on); });
    TableControls::WireToggle(BtnCallAny.get(), [this](bool on) { CallAnyOnClick(on); });
}

// An unknown position and an empty reference both give null after a warning, so callers have to
// test the result.
DefaultTexasHoldemPlayerView* DefaultTexasHoldemMainView::seat(std::int32_t pos) const {
    const auto it = PlayersDict.find(pos);
    if (it == PlayersDict.end() || !it->second) {
        log::warning("DefaultTexasHoldemMainView:: no seat " + std::to_string(pos));
        return nullptr;
    }
    return it->second.get();
}

// The type held in data is part of the contract, because std::any must be read back as exactly
// that type: a parameter map for seat clicks, a 32-bit number for toggles, a 64-bit one for the
// raise amount.
void DefaultTexasHoldemMainView::raise(const char* action, const std::any& data) {
    MainActionView(action, data);
}

// Raised even when the lookup fails; the user key is then an empty string and only the position
// tells which seat was clicked.
void DefaultTexasHoldemMainView::ClickPlayer(std::int32_t n) {
    auto* s = seat(n);
    TexasHoldemParamMap data{
        {std::string(TexasHoldemParam::PosOnClient), n},
        {std::string(TexasHoldemParam::UserKey), s != nullptr ? s->UserKey : std::string()}};
    raise(ONCLICK_PLAYER, data);
}

// Searches the map directly instead of through seat(), so absent seats are passed over without a
// warning.
void DefaultTexasHoldemMainView::ResetRole() {
    for (std::int32_t pos = 0; pos < kSeats; ++pos) {
        if (const auto it = PlayersDict.find(pos); it != PlayersDict.end() && it->second) {
            show(it->second->RoleImage, false);
        }
    }
}

void DefaultTexasHoldemMainView::setRole(std::int32_t pos, std::size_t sprite) {
    auto* s = seat(pos);
    auto* badge = s != nullptr ? s->RoleImage.get() : nullptr;
    if (badge == nullptr) {
        return;
    }
    // An index past the end of the list leaves the badge's present picture in place, and the badge
    // is still shown.
    if (sprite < RoleSprites.size()) {
        badge->setSprite(RoleSprites[sprite]);
    }
    badge->gameObject().setActive(true);
}

void DefaultTexasHoldemMainView::SetRoleDealer(std::int32_t pos) {
    setRole(pos, kDealer);
}

void DefaultTexasHoldemMainView::SetRoleBigBlind(std::int32_t pos) {
    setRole(pos, kBigBlind);
}

void DefaultTexasHoldemMainView::SetRoleSmallBlind(std::int32_t pos) {
    setRole(pos, kSmallBlind);
}

void DefaultTexasHoldemMainView::ShowBtnStartGame() {
    show(BtnStartGame, true);
}

void DefaultTexasHoldemMainView::HideBtnStartGame() {
    show(BtnStartGame, false);
}

// The Modern look shows and hides this button; otherwise it stays as visible as it was and only
// stops or starts taking clicks.
void DefaultTexasHoldemMainView::ShowBtnStandUp() {
    if (look_ == Look::Modern) {
        show(BtnStandUp, true);
    } else if (auto* b = BtnStandUp.get()) {
        b->setInteractable(true);
    }
}

void DefaultTexasHoldemMainView::HideBtnStandUp() {
    if (look_ == Look::Modern) {
        show(BtnStandUp, false);
    } else if (auto* b = BtnStandUp.get()) {
        b->setInteractable(false);
    }
}

void DefaultTexasHoldemMainView::PlayerSitDown(const std::string& name,
                                               const std::string& avatarKey,
                                               std::int32_t posOnClient) {
    if (auto* s = seat(posOnClient)) {
        s->ShowAvatar(avatarKey);
        s->ShowInfo(name, 0);
        write(s->TxtMoney, "0");
    }
}

void DefaultTexasHoldemMainView::PlayerStandUp(std::int32_t posOnClient) {
    if (auto* s = seat(posOnClient)) {
        s->PlayerStandUp();
    }
}

void DefaultTexasHoldemMainView::MeStandUp() {
    if (look_ == Look::Modern) {
        write(TxtBalance, "Balance");
    } else if (auto* b = Balance.get()) {
        b->SetData(-1);
    }
    // Closes the raise range to nothing: both bounds and the amount become 0. The amount action
    // goes out only if the amount was not 0 already.
    UpdateRaiseSlider(0, 0);
    HideBtnStandUp();
}

void DefaultTexasHoldemMainView::AllStandUp() {
    for (const auto& [pos, s] : PlayersDict) {
        if (s) {
            s->PlayerStandUp();
        }
    }
}

void DefaultTexasHoldemMainView::SetPlayerAction(std::int32_t pos, std::int32_t action) {
    if (auto* s = seat(pos)) {
        s->UpdateNameByState(action);
    }
}

void DefaultTexasHoldemMainView::ResetActionAllPlayer() {
    for (const auto& [pos, s] : PlayersDict) {
        if (s) {
            s->UpdateNameByState(-1);
        }
    }
}

// Clears what one hand leaves on the seats and the pot text. Role badges and the raise range are
// untouched; ResetRole and UpdateRaiseSlider deal with those.
void DefaultTexasHoldemMainView::ResetPlayer() {
    for (const auto& [pos, s] : PlayersDict) {
        if (s) {
            s->BlurAvatar(false);
            s->HideBigCard();
            s->HideMiniCard();
        }
    }
    ResetActionAllPlayer();
    write(TxtMoneyOnTable, "$ in Pots: 0");
}

void DefaultTexasHoldemMainView::RunTimeTurn(std::int32_t pos, std::int64_t runTime) {
    if (auto* s = seat(pos)) {
        s->RunTimeTurn(runTime);
    }
}

void DefaultTexasHoldemMainView::EndTimeTurn(std::int32_t pos) {
    if (auto* s = seat(pos)) {
        s->EndTimeTurn(pos);
    }
}

void DefaultTexasHoldemMainView::UpdateBalance(std::int64_t money) {
    if (look_ == Look::Modern) {
        write(TxtBalance, MoneyHelper::ConvertMoneyWithComma(money));
    } else if (auto* b = Balance.get()) {
        b->RunCountTo(money, "");
    }
}

void DefaultTexasHoldemMainView::UpdateMoneyOnTable(std::int64_t money) {
    write(TxtMoneyOnTable, "$ in Pots: " + MoneyHelper::ConvertMoneyWithComma(money));
}

// --- toggles and action buttons

void DefaultTexasHoldemMainView::switchTogglesOff() {
    // A toggle group, when there is one, clears its toggles in one call; the two toggles are
    // switched off singly only without it.
    auto* group = GroupBtnAuto ? GroupBtnAuto->getComponent<ui::ToggleGroup>() : nullptr;
    if (group != nullptr) {
        group->setAllTogglesOff();
        return;
    }
    for (ui::Toggle* t : {BtnCheckFold.get(), BtnCallAny.get()}) {
        if (t != nullptr) {
            t->setIsOn(false);
        }
    }
}

void DefaultTexasHoldemMainView::ShowToggleAuto() {
    // Only the Desktop look takes the action buttons away here; under another look the caller has
    // to use HideGroupBtnAction.
    if (look_ == Look::Desktop) {
        show(GroupBtnAction, false);
    }
    // Cleared before the group appears, so a choice ticked earlier does not show up again.
    switchTogglesOff();
    show(GroupBtnAuto, true);
}

void DefaultTexasHoldemMainView::HideToggleAuto() {
    switchTogglesOff();
    show(GroupBtnAuto, false);
}

void DefaultTexasHoldemMainView::ShowGroupBtnAction() {
    // Also drops any ticked automatic choice, so the toggles and the action buttons are not
    // offered together.
    HideToggleAuto();
    show(GroupBtnAction, true);
}

void DefaultTexasHoldemMainView::HideGroupBtnAction() {
    show(GroupBtnAction, false);
}

void DefaultTexasHoldemMainView::StartGameOnClick() {
    raise(ONCLICK_STARTGAME);
}

void DefaultTexasHoldemMainView::StandUpOnClick() {
    raise(ONCLICK_STANDUP);
}

void DefaultTexasHoldemMainView::FoldOnClick() {
    raise(ONCLICK_FOLD);
}

void DefaultTexasHoldemMainView::CheckOnClick() {
    raise(ONCLICK_CHECK);
}

void DefaultTexasHoldemMainView::RaiseOnClick() {
    raise(ONCLICK_RAISE);
}

void DefaultTexasHoldemMainView::MinOnClick() {
    raise(ONCLICK_MIN);
}

void DefaultTexasHoldemMainView::MaxOnClick() {
    raise(ONCLICK_MAX);
}

void DefaultTexasHoldemMainView::CheckFoldOnClick(bool isOn) {
    // Sends 1 for on and 0 for off.
    raise(OnValueChange_CheckFold, std::int32_t{isOn ? 1 : 0});
}

void DefaultTexasHoldemMainView::CallAnyOnClick(bool isOn) {
    // Sends 2 for on, which keeps it distinct from the other toggle's 1; off is 0 for both, so the
    // action name has to tell them apart.
    raise(OnValueChange_CallAny, std::int32_t{isOn ? 2 : 0});
}

// --- raise slider: bounds and amount in 64 bits, the slider shows the share of the track

void DefaultTexasHoldemMainView::setAmount(std::int64_t amount) {
    // Stops repeats: small slider moves that round to the same amount neither rewrite the text nor
    // raise the action again.
    if (amount == raiseAmount_) {
        return;
    }
    // Stored before the action is raised, so a handler that calls back with the same amount
    // returns at once instead of looping.
    raiseAmount_ = amount;
    write(TxtCurrentValue, MoneyHelper::ConvertMoneyWithoutSpaceUnit(amount));
    raise(OnValueChange_RaiseSlider, amount);
}

void DefaultTexasHoldemMainView::showSliderAt(std::int64_t amount) {
    auto* slider = RaiseSlider.get();
    if (slider == nullptr) {
        return;
    }
    // Widened before subtracting, because the difference of two distant 64-bit bounds could
    // overflow.
    const long double span =
        static_cast<long double>(raiseUpper_) - static_cast<long double>(raiseLower_);
    // Equal bounds would divide by zero, so the handle rests at the start. Otherwise, with bounds
    // 200 and 1000, an amount of 400 gives 200 / 800 = 0.25.
    const long double t =
        span == 0
            ? 0.0L
            : (static_cast<long double>(amount) - static_cast<long double>(raiseLower_)) / span;
    // Set without notifying; otherwise the move would return through UpdateCurrentRaiseValue and
    // the amount could change by float rounding.
    slider->setValueWithoutNotify(static_cast<float>(std::clamp(t, 0.0L, 1.0L)));
}

namespace {

// value clamped into [lower, upper] as the slider clamps: the lower bound wins.
std::int64_t clampInto(std::int64_t value, std::int64_t lower, std::int64_t upper) {
    // Also defined when lower is above upper, where std::clamp is not: value 0 with bounds 50 and
    // 20 gives 50.
    if (value < lower) {
        return lower;
    }
    return value > upper ? upper : value;
}

}  // namespace

void DefaultTexasHoldemMainView::UpdateRaiseSlider(std::int64_t min, std::int64_t max) {
    // On the Desktop look a maximum below the minimum opens the range from 0: min 100 and max 60
    // become 0 to 60, with the amount at 0.
    const std::int64_t lower = look_ == Look::Desktop && max < min ? 0 : min;
    raiseLower_ = lower;
    raiseUpper_ = max;
    // The amount restarts at the value nearest to 0 in the range, so 100 to 500 starts at 100.
    const std::int64_t amount = clampInto(0, lower, max);
    // The bounds and the handle are in place before setAmount raises its action, so a handler
    // meets a matching slider.
    showSliderAt(amount);
    setAmount(amount);
    write(TxtMinValue, MoneyHelper::ConvertMoneyWithoutSpaceUnit4(lower));
    write(TxtMaxValue, MoneyHelper::ConvertMoneyWithoutSpaceUnit4(max));
}

void DefaultTexasHoldemMainView::SetupRaiseSlider(std::int64_t value) {
    // Relies on the bounds of the last UpdateRaiseSlider: with 100 to 500, a value of 800 gives an
    // amount of 500.
    const std::int64_t amount = clampInto(value, raiseLower_, raiseUpper_);
    showSliderAt(amount);
    setAmount(amount);
    // Comes after setAmount, which writes this label in another format, or not at all when the
    // amount is unchanged.
    write(TxtCurrentValue, MoneyHelper::ConvertMoneyWithoutSpaceUnit4(value));
}

void DefaultTexasHoldemMainView::UpdateCurrentRaiseValue(float t) {
    const long double share = std::clamp(static_cast<long double>(t), 0.0L, 1.0L);
    const long double span =
        static_cast<long double>(raiseUpper_) - static_cast<long double>(raiseLower_);
    // Rounded to the nearest whole amount: with bounds 200 and 1000, a share of 0.25 gives an
    // offset of 200 and an amount of 400.
    const auto offset = static_cast<std::int64_t>(std::llround(share * span));
    // The bounds are put in order first, since a maximum below the minimum makes the span and the
    // offset negative.
    setAmount(clampInto(raiseLower_ + offset, std::min(raiseLower_, raiseUpper_),
                        std::max(raiseLower_, raiseUpper_)));
}

// --- game flow: filled with the chip view's part

}  // namespace quorva::games::texas
