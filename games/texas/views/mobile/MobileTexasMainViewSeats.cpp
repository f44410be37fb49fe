// Taking and leaving seats, the re-sit cool-down, the seat taps (player,
// peek, shield), the start and stand-up buttons, the covers and the money.
#include <algorithm>
#include <string>

#include "common/format/MoneyHelper.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "games/texas/views/parts/ViewRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {
namespace {

using protocol::texas::KeyStatusPlayer;
using protocol::texas::TexasTableState;

constexpr std::int32_t kFold = static_cast<std::int32_t>(KeyStatusPlayer::Fold);

// Accepts null and answers false, so callers can pass me() or a lookup result directly and use the
// pointer once this returns true.
bool inHandNotFolded(const PlayerModelPtr& p) {
    return p && p->IsOnGame() && p->StatusPlayer() != kFold;
}

}  // namespace

void MobileTexasMainView::ClickPlayer(std::int32_t posOnClient) {
    playSound("click");
    raise(ONCLICK_PLAYER, posOnClient);
}

// A peek needs a board stage from Flop to River, with both the own player and the tapped one still
// in the hand. A tap that fails these tests only makes the click sound; a repeated peek at the
// same player gets a message.
void MobileTexasMainView::OnClickSmallCard(std::int32_t posOnClient) {
    playSound("click");
    auto* table = tableModel.get();
    auto* players = managerPlayerModel.get();
    auto* extension = texasExtensionModel.get();
    if (!table || !players || !extension) {
        return;
    }
    const auto state = static_cast<TexasTableState>(table->TableState());
    if (state != TexasTableState::Flop && state != TexasTableState::Turn &&
        state != TexasTableState::River) {
        return;
    }
    const auto tapped = players->GetPlayerByPos(posOnClient);
    if (!inHandNotFolded(me()) || !inHandNotFolded(tapped)) {
        return;
    }
    // The user key, not the seat, marks a player as already peeked at, so the limit follows the
    // player.
    const auto peeked = extension->ListAlreadyPeekCard();
    if (std::find(peeked.begin(), peeked.end(), tapped->UserKey()) != peeked.end()) {
        raise(ERROR_MESSAGE, std::string(kAlreadyUsed));
        return;
    }
    // The target must be stored before the event is raised: the event carries no seat or key, so
    // the extension model is where the chosen player is recorded.
    extension->UserKey(tapped->UserKey());
    extension->UserName(tapped->Username());
    raise(ONCLICK_SMALL_CARD);
}

// The range test relies on the numeric order of TexasTableState from PreFlop to River. Unlike the
// peek, the shield is already allowed at PreFlop.
bool MobileTexasMainView::IsAllowOpenShield() const {
    auto* table = tableModel.get();
    if (!table || !inHandNotFolded(me())) {
        return false;
    }
    const auto state = table->TableState();
    return state >= static_cast<std::int32_t>(TexasTableState::PreFlop) &&
           state <= static_cast<std::int32_t>(TexasTableState::River);
}

// An active shield is tested first, so the player gets the message even at a stage when opening
// one is not allowed. When neither branch applies, the tap has no effect beyond its sound.
void MobileTexasMainView::OnClickBigCard() {
    playSound("click");
    auto* extension = texasExtensionModel.get();
    if (extension && extension->IsActiveShield()) {
        raise(ERROR_MESSAGE, std::string(kAlreadyUsed));
    } else if (IsAllowOpenShield()) {
        raise(ONCLICK_BIG_CARD);
    }
}

// Position 0 is taken as the own seat. Both highlights must exist, because either index may be
// used below.
void MobileTexasMainView::ShieldSuccess(const protocol::texas::ShieldItem& data) {
    auto* players = managerPlayerModel.get();
    const auto own = players ? players->GetPlayerByPos(0) : nullptr;
    if (!own || own->StatusPlayer() == kFold || HighLightCard.size() < 2) {
        return;
    }
    const auto cards = own->Cards();
    // Anything but a match with the first card selects the second highlight: with cards 12 and 37,
    // a SelectedCard of 37 lights index 1.
    const bool first = !cards.empty() && cards[0] == data.SelectedCard;
    show(HighLightCard[first ? 0 : 1], true);
}

// Fills the seat from the player model, so the player must already be in the manager with a
// position. The money starts at 0 here and is written later through the seat's UpdatePlayerMoney.
void MobileTexasMainView::PlayerSitDown(const std::string& userKey) {
    auto* players = managerPlayerModel.get();
    const auto player = players ? players->GetPlayer(userKey) : nullptr;
    if (!player) {
        return;
    }
    auto* s = seat(player->PosOnClient());
    if (s != nullptr) {
        s->ShowAvatar(player->AvatarKey(), player->GenderKey());
        s->ShowInfo(player->Username(), 0);
    }
    // Does not depend on the seat view: the own player's controls change even when no view was
    // found for the position.
    if (isMe(player)) {
        CoverAll(false);
        ShowBtnStandUp();
    }
    // Past ReadyToStart a hand is under way, so the newcomer's avatar is dimmed. This comes after
    // ShowAvatar, which leaves the blur as it is.
    if (s != nullptr && tableModel.get() &&
        tableModel.get()->TableState() > static_cast<std::int32_t>(TexasTableState::ReadyToStart)) {
        s->BlurAvatar(true);
    }
}

// Call this while the manager still knows the player; without the model there is no position to
// clear and nothing happens.
void MobileTexasMainView::PlayerStandUp(const std::string& userKey) {
    auto* players = managerPlayerModel.get();
    const auto player = players ? players->GetPlayer(userKey) : nullptr;
    if (!player) {
        return;
    }
    if (auto* s = seat(player->PosOnClient())) {
        s->PlayerStandUp();
    }
    if (isMe(player)) {
        MeStandUp();
    }
}

// Returns the own controls to the unseated state. The balance gets -1, the same value
// UpdateBalance gives it when the player has no seat, and the action buttons are covered.
void MobileTexasMainView::MeStandUp() {
    CoverAll(false);
    if (auto* balance = Balance.get()) {
        balance->SetData(-1);
    }
    UpdateRaiseSlider(0, 0);
    HideBtnStandUp();
    if (auto* plus = BtnPlus.get()) {
        plus->setInteractable(true);
    }
    show(CoverBtnAction, true);
    // Set before the routine starts, because CoolDownUnsit tests the counter at once and would end
    // immediately on 0.
    timeCoolDownUnsit = kCoolDownSeconds;
    startRoutine(CoolDownUnsit());
}

// Takes one off the shared counter after each full second: a start value of 3 means three waits
// and ends at 0.
engine::Routine MobileTexasMainView::CoolDownUnsit() {
    while (timeCoolDownUnsit >= 1) {
        co_await engine::waitSeconds(1);
        --timeCoolDownUnsit;
    }
}

// Only asks for the stand-up; the seat itself is cleared later by PlayerStandUp.
void MobileTexasMainView::StandUpOnClick() {
    HideHighLightCard();
    playSound("click");
    raise(ONCLICK_STANDUP);
}

// The button hides itself after raising the event, so it cannot be tapped again until
// ShowBtnStartGame.
void MobileTexasMainView::StartGameOnClick() {
    playSound("click");
    raise(ONCLICK_STARTGAME);
    HideBtnStartGame();
}

void MobileTexasMainView::ShowBtnStandUp() {
    if (auto* button = BtnStandUp.get()) {
        button->setInteractable(true);
        if (auto* label = button->gameObject().getComponentInChildren<ui::Text>(true)) {
            label->setColor(ui::Color::white());
        }
    }
}

// The button stays visible but takes no taps; its label fades to an alpha of 100/255, about 0.39.
// ShowBtnStandUp restores both.
void MobileTexasMainView::HideBtnStandUp() {
    if (auto* button = BtnStandUp.get()) {
        button->setInteractable(false);
        if (auto* label = button->gameObject().getComponentInChildren<ui::Text>(true)) {
            label->setColor(ui::Color{1, 1, 1, 100.0F / 255.0F});
        }
    }
}

void MobileTexasMainView::ShowBtnStartGame() {
    if (auto* button = BtnStartGame.get()) {
        button->gameObject().setActive(true);
    }
}

void MobileTexasMainView::HideBtnStartGame() {
    if (auto* button = BtnStartGame.get()) {
        button->gameObject().setActive(false);
    }
}

void MobileTexasMainView::CoverAll(bool on) {
    show(coverAll, on);
}

void MobileTexasMainView::ShowCoverBottom(bool on) {
    show(CoverBottom, on);
}

// Refreshes only the picture and border; name, money and cards keep their state.
void MobileTexasMainView::UpdateProfile(const ITexasHoldemPlayerModel& player) {
    if (auto* s = seat(player.PosOnClient())) {
        s->ShowAvatar(player.AvatarKey(), player.GenderKey());
    }
}

// The amount counts up or down to the new value only while the own player sits; otherwise the
// argument is ignored and the display gets -1.
void MobileTexasMainView::UpdateBalance(std::int64_t money) {
    auto* balance = Balance.get();
    if (balance == nullptr) {
        return;
    }
    auto* players = managerPlayerModel.get();
    if (players && players->MeOnSit()) {
        balance->RunCountTo(money, "");
    } else {
        balance->SetData(-1);
    }
}

void MobileTexasMainView::UpdateMoneyOnTable(std::int64_t money) {
    if (auto* text = TxtMoneyOnTable.get()) {
        text->setText(common::MoneyHelper::ConvertMoney_3(money));
    }
}

// Starts from disabled, so each early return leaves the button off: no own player, no table or
// room, or a credit already at WithdrawMax.
void MobileTexasMainView::UpdateButtonPlus() {
    auto* plus = BtnPlus.get();
    if (plus == nullptr) {
        return;
    }
    plus->setInteractable(false);
    const auto own = me();
    auto* table = tableModel.get();
    auto* room = roomItem.get();
    if (!own || !table || !room || own->Credit() >= room->WithdrawMax) {
        return;
    }
    const auto state = static_cast<TexasTableState>(table->TableState());
    const bool between = state == TexasTableState::Waiting ||
                         state == TexasTableState::ReadyToStart ||
                         state == TexasTableState::Calculate;
    // With a credit of 300 and a limit of 1000, a player still in the hand at the Flop keeps the
    // button off; after folding, or while the table is in Waiting, it is on.
    if (!(!between && inHandNotFolded(own))) {
        plus->setInteractable(true);
    }
}

// Leaves the table state out: a player who counts as in the hand and has not folded is refused
// even between hands, where UpdateButtonPlus would allow it.
void MobileTexasMainView::UpdateButtonPlus_2() {
    auto* plus = BtnPlus.get();
    if (plus == nullptr) {
        return;
    }
    plus->setInteractable(true);
    const auto own = me();
    auto* room = roomItem.get();
    const bool allowed = own && room && own->Credit() < room->WithdrawMax && !inHandNotFolded(own);
    plus->setInteractable(allowed);
}

void MobileTexasMainView::BtnPlusOnClick() {
    playSound("click");
    raise(ONCLICK_PlUS);
}

void MobileTexasMainView::OnClickClose() {
    playSound("click");
    log::info("OnClickClose");
    raise(ONCLICK_CLOSE_ROOM);
}

// The payload is 1 when ticked and 0 when cleared; CallAnyOnClick sends 2 and 0, so the two
// choices have different codes.
void MobileTexasMainView::CheckFoldOnClick(bool isOn) {
    playSound("click");
    raise(OnValueChange_CheckFold, static_cast<std::int32_t>(isOn ? 1 : 0));
}

void MobileTexasMainView::CallAnyOnClick(bool isOn) {
    playSound("click");
    raise(OnValueChange_CallAny, static_cast<std::int32_t>(isOn ? 2 : 0));
}

}  // namespace quorva::games::texas
