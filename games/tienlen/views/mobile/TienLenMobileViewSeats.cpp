/*
 * Maps model seats to the screen slots around the user, and keeps the slots, the own balance and
 * the buttons in step with the models. SetRotate fixes the own seat, after which slotAt turns any
 * model seat into its slot for the update methods here. A leave clears the seat in the model,
 * drops the player's card objects and rebuilds the card stacks from what the model then says. The
 * button state follows the game's state code, which also clears the table between games. The
 * avatar motion started by Rotate only advances through onUpdate.
 */
#include <algorithm>

#include "common/behaviours/XPVO.h"
#include "common/format/MoneyHelper.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::games::tienlen {
namespace {

// Fixed number of model seats, and the modulus of the seat translations. The slot list can be
// shorter, which slotAt checks.
constexpr std::int32_t kSeats = 4;

void setInteractable(const engine::Ref<ui::Button>& button, bool on) {
    if (button) {
        button->setInteractable(on);
    }
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

// Switches the game object that owns the component, so the whole control disappears and not just
// the component.
template <class C>
void showOf(const engine::Ref<C>& component, bool on) {
    if (component) {
        component->gameObject().setActive(on);
    }
}

// Hides the toggle and also clears its value, so a choice made in one game isn't still set in the
// next.
void switchOff(const engine::Ref<ui::Toggle>& toggle) {
    if (toggle) {
        toggle->gameObject().setActive(false);
        toggle->setIsOn(false);
    }
}

}  // namespace

// Advances the tweens by the scene's own frame time. Outside a scene they stand still.
void TienLenMobileView::onUpdate() {
    if (tweens_ && scene() != nullptr) {
        tweens_->update(scene()->clock().deltaTime());
    }
}

TienLenSlotMobileView* TienLenMobileView::slotAt(std::int32_t modelSeat) const {
    // The translation never gives a negative number, so the cast is exact and one upper bound
    // check is enough.
    const auto s = static_cast<std::size_t>(TranslatePosition(modelSeat));
    return s < Slots.size() && Slots[s] ? Slots[s].get() : nullptr;
}

// The empty-key test matters: without it a record with no user key would match a user who has no
// key either, and an unknown player would be taken for the user.
bool TienLenMobileView::isMine(const PlayerItemPtr& record) const {
    const std::string me = myKey();
    return record && !me.empty() && record->UserKey.value_or("") == me;
}

// Prefers the buy-in details and falls back to the credit in the player's record, or 0 if there is
// neither.
std::int64_t TienLenMobileView::ownCredit(const ITienLenPlayerModel& model) const {
    if (model.BuyInInfo()) {
        return model.BuyInInfo()->Credit;
    }
    return model.PlayerItem() ? model.PlayerItem()->BuyInCredit : 0;
}

void TienLenMobileView::init() {
    // Without a room the minimum is 0, and the notice and the default hold follow from that.
    const std::int64_t minimum = roomItem ? roomItem->WithdrawMin : 0;
    if (TxtNotice) {
        TxtNotice->setText("Min <color=#FEFE01>" +
                           common::MoneyHelper::ConvertMoneyWithComma(minimum) +
                           "</color> \nRequire <color=#FEFE01>2</color> players");
    }
    const std::int64_t held = gameModel_ ? gameModel_->UnSitHolderCredit() : 0;
    if (UnsitHolder) {
        // Shown only for a non-zero held credit, and the amount is written only then.
        UnsitHolder->gameObject().setActive(held != 0);
        if (held != 0 && UnsitHolder->amount) {
            UnsitHolder->amount->setText(common::MoneyHelper::ConvertMoney_3(held));
        }
    }
    // Multiplied before the division to lose less in rounding: 300 gives 200, and 100 gives 66.
    _defaultHoldCredit = minimum * 2 / 3;
}

std::int64_t TienLenMobileView::blind() const {
    // Whole-number division: a minimum of 300 gives 20, and anything below 15 gives 0.
    return roomItem ? roomItem->WithdrawMin / 15 : 0;
}

std::int32_t TienLenMobileView::GetOwnerPosition() const {
    if (!gameModel_) {
        return 0;
    }
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        if (seat && isMine(seat->PlayerItem())) {
            return i;
        }
    }
    return 0;
}

std::int32_t TienLenMobileView::TranslatePosition(std::int32_t index) const {
    // Adding the seat count and taking the remainder twice keeps the result in 0 to 3 even for a
    // negative difference. With _myIndex 2, seat 2 gives slot 0 and seat 1 gives slot 3.
    return ((index - _myIndex + kSeats) % kSeats + kSeats) % kSeats;
}

std::int32_t TienLenMobileView::DeTranslatePosition(std::int32_t index) const {
    // With _myIndex 2, slot 3 gives seat 1, which undoes the example of TranslatePosition.
    return ((index + _myIndex + kSeats) % kSeats + kSeats) % kSeats;
}

void TienLenMobileView::SetRotate() {
    // Has to be set before Rotate, which places the players by translated seat.
    _myIndex = GetOwnerPosition();
    log::info("_myIndex:: " + std::to_string(_myIndex));
    Rotate();
}

// Puts each player in the new slot at once, then moves each avatar from where that player was seen
// before to its new place. The content changes first and the motion only makes it look like a turn
// of the table.
void TienLenMobileView::Rotate() {
    std::int32_t from = -1;
    const std::string me = myKey();
    for (std::size_t s = 0; s < Slots.size(); ++s) {
        // Looked up before the slots are updated below, as it is the old slot of the user that
        // tells how far the table turns.
        if (Slots[s] && !me.empty() && Slots[s]->PlayerKey() == me) {
            from = static_cast<std::int32_t>(s);
            break;
        }
    }
    log::info("fromPosIndex:: " + std::to_string(from));
    const std::int64_t base = roomItem ? roomItem->WithdrawMin * 2 / 3 : 0;
    for (std::int32_t p = 0; p < kSeats && gameModel_; ++p) {
        if (TienLenSlotMobileView* slot = slotAt(p)) {
            const PlayerModelPtr seat = gameModel_->GetPlayer(p);
            slot->UpdatePlayer(seat.get());
            slot->BaseHold = base;
        }
    }
    // No motion if the user wasn't on screen or was already in slot 0, or if there aren't exactly
    // four slots for the circle.
    if (from < 1 || Slots.size() != kSeats || !tweens_) {
        return;
    }
    std::vector<engine::Vector3> positions;
    for (const auto& slot : Slots) {
        // One missing avatar cancels the motion as a whole, before any avatar has been moved.
        if (!slot || !slot->AvatarZone) {
            return;
        }
        // All resting places are read before the first avatar is moved, because later paths refer
        // to the places of earlier slots.
        positions.push_back(slot->AvatarZone->gameObject().position());
    }
    // Slot 1 goes back one place and the others go forward around the circle, so 2 takes two steps
    // and 3 takes one. No avatar passes more than two places.
    const std::int32_t steps = from == 1 ? 1 : (kSeats - from) % kSeats;
    for (std::int32_t k = 0; k < kSeats; ++k) {
        // Old place of the player now in slot k. From slot 2, slot 0 starts at place 2 and goes
        // through 3 to 0, so each path ends at its own slot.
        const std::int32_t target = (from + k) % kSeats;
        std::vector<engine::Vector3> path;
        if (from == 1) {
            path.push_back(positions[static_cast<std::size_t>((target + 3) % kSeats)]);
        } else {
            for (std::int32_t n = 1; n <= steps; ++n) {
                path.push_back(positions[static_cast<std::size_t>((target + n) % kSeats)]);
            }
        }
        engine::GameObject& zone = Slots[static_cast<std::size_t>(k)]->AvatarZone->gameObject();
        // Jumps to the old place first, so the motion begins where the player was last seen.
        zone.setPosition(positions[static_cast<std::size_t>(target)]);
        tween::moveWorldPath(*tweens_, zone, std::move(path), kRotateSeconds);
    }
}

void TienLenMobileView::UpdatePlayer(std::int32_t playerIndex) {
    if (!gameModel_) {
        return;
    }
    const PlayerModelPtr seat = gameModel_->GetPlayer(playerIndex);
    TienLenSlotMobileView* slot = slotAt(playerIndex);
    if (slot == nullptr) {
        return;
    }
    // A null seat is passed on as well, which lets the slot deal with an empty place.
    slot->UpdatePlayer(seat.get());
    if (seat && isMine(seat->PlayerItem())) {
        SetBalance(ownCredit(*seat), seat->PlayerItem()->HoldCredit);
    }
}

void TienLenMobileView::UpdatePlayers() {
    for (std::int32_t i = 0; i < kSeats && gameModel_; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        TienLenSlotMobileView* slot = slotAt(i);
        if (slot == nullptr) {
            continue;
        }
        // A seat without a record is treated like no seat. The cast gives the null its pointer
        // type for the overloaded call.
        if (!seat || !seat->PlayerItem()) {
            slot->UpdatePlayer(static_cast<const ITienLenPlayerModel*>(nullptr));
            continue;
        }
        slot->UpdatePlayer(seat.get());
        if (isMine(seat->PlayerItem())) {
            // The balance texts belong to the user alone, so only the own seat writes them.
            SetBalance(ownCredit(*seat), seat->PlayerItem()->HoldCredit);
        }
    }
}

// A sit-down fills the record already in the model and ends there. A leave removes the player from
// the model and from the hands and then rebuilds the stacks.
void TienLenMobileView::UpdatePlayer(const protocol::tienlen::SitDownInfo& info) {
    if (!gameModel_) {
        return;
    }
    auto& game = *gameModel_;
    if (info.isSitDown) {
        const PlayerModelPtr seat = game.GetPlayer(info.index);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        // The record must already exist, as this only fills it in. Without one the message is
        // logged and ignored.
        if (!record) {
            log::warning("TienLenMobileView:: a sit-down for seat " + std::to_string(info.index) +
                         " without a record");
            return;
        }
        record->UserKey = info.UserKey;
        record->UserName = info.UserName;
        record->HoldCredit = 0;
        record->BuyInCredit = info.BuyInCredit;
        // A full hand is assumed only outside play. During a running game the number already in
        // the record is kept.
        if (game.GameState() != static_cast<std::int32_t>(protocol::tienlen::StateCode::Play)) {
            record->RemainCards = 13;
        }
        return;
    }
    // Comes before the stacks are rebuilt, since that step reads the model to see which slots to
    // empty.
    game.UpdatePlayer(info.index, nullptr);
    const std::string leaving = info.UserKey.value_or("");
    if (const auto hand = _cardsInHands.find(leaving); hand != _cardsInHands.end()) {
        for (auto& [index, card] : hand->second) {
            destroyLater(card);
        }
        _cardsInHands.erase(hand);
    }
    CreatePlayersCardStack();
}

// Writes the two texts and, when the pot falls back to zero, reports the surplus once. Without a
// pot text it stops early and remembers nothing.
void TienLenMobileView::SetBalance(std::int64_t amount, std::int64_t potMoney) {
    if (BalanceText) {
        BalanceText->setText(amount == 0 ? std::string("BALANCE")
                                         : common::MoneyHelper::ConvertMoneyWithComma(amount));
    }
    if (!PotText) {
        return;
    }
    if (potMoney != 0) {
        lastHoldCredit = potMoney;
        PotText->setText(common::MoneyHelper::ConvertMoneyWithComma(potMoney));
        return;
    }
    PotText->setText("");
    // With a default of 200 and a last pot of 500, the surplus shown is 300. Resetting the
    // remembered pot keeps a repeated call with zero from showing it again.
    if (lastHoldCredit > _defaultHoldCredit) {
        if (auto* xp = ExpVO ? ExpVO->getComponent<common::XPVO>() : nullptr) {
            xp->SetData(lastHoldCredit - _defaultHoldCredit);
        }
        lastHoldCredit = 0;
    }
}

void TienLenMobileView::UpdateButtonState(std::int32_t statusCode, bool didSitDown, bool didBuyIn,
                                          bool isInGame, bool isMyTurn, bool isForceMove) {
    using protocol::tienlen::StateCode;
    setInteractable(UnSitButton, didSitDown);
    showOf(PlayButton, false);
    // Disabled first, so it stays that way if the user has no record below.
    setInteractable(AddBalanceButton, false);
    const PlayerItemPtr own = gameModel_ ? gameModel_->GetPlayer(myKey()) : nullptr;
    if (own) {
        const std::int64_t maximum = roomItem ? roomItem->WithdrawMax : 0;
        setInteractable(AddBalanceButton, didSitDown && own->BuyInCredit < maximum);
        // A record is only found through the game model, so the model can be used here without
        // another check. The credit has to cover the hold amount.
        showOf(PlayButton, didSitDown && didBuyIn &&
                               statusCode == static_cast<std::int32_t>(StateCode::StartGame) &&
                               own->BuyInCredit >= gameModel_->HoldAmount());
    }
    switch (static_cast<StateCode>(statusCode)) {
        // Both states between games share this reset: controls off, sorting back to by value,
        // table cleared and the notice shown.
        case StateCode::WaitingNewGame:
        case StateCode::StartGame:
            setInteractable(MoveButton, false);
            setInteractable(SortCardButton, false);
            setInteractable(SkipMoveButton, false);
            switchOff(AutoMove);
            switchOff(AutoSkip);
            showOf(UnsitHolder, false);
            _sortByValue = true;
            Clean();
            showOf(TxtNotice, true);
            break;
        case StateCode::Play:
            // Skipping needs more than the turn: no forced move, no force card in the hand, and
            // cards on the table to pass on. The player who leads therefore has to play.
            setInteractable(SkipMoveButton, isInGame && isMyTurn && !isForceMove &&
                                                !IsContainForceCard() && !_prevMoveCards.empty());
            setInteractable(MoveButton, isInGame && isMyTurn);
            // The automatic choices are for waiting players, so they show exactly when the own
            // move button is disabled for lack of the turn.
            showOf(AutoSkip, isInGame && !isMyTurn && !isForceMove);
            showOf(AutoMove, isInGame && !isMyTurn);
            setInteractable(SortCardButton, isInGame);
            show(CoverButton, !isInGame);
            showOf(TxtNotice, false);
            break;
        // The table isn't cleared here, so the final cards stay visible until the next waiting or
        // start state.
        case StateCode::Done:
            setInteractable(MoveButton, false);
            setInteractable(SkipMoveButton, false);
            setInteractable(SortCardButton, false);
            switchOff(AutoMove);
            switchOff(AutoSkip);
            showOf(TxtNotice, false);
            break;
        // An unknown state leaves the move controls as they were. Only the buttons set before the
        // switch have changed.
        default:
            break;
    }
}

// Clears the other players' card objects first, in every state, and then shows stacks only while a
// game is in play.
void TienLenMobileView::CreatePlayersCardStack() {
    CleanPlayersCard();
    if (!gameModel_ ||
        gameModel_->GameState() != static_cast<std::int32_t>(protocol::tienlen::StateCode::Play)) {
        return;
    }
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        TienLenSlotMobileView* slot = slotAt(i);
        if (slot == nullptr) {
            continue;
        }
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        if (!record) {
            slot->UpdatePlayer(static_cast<const ITienLenPlayerModel*>(nullptr));
        } else if (!isMine(record) && record->isOnGame && record->RemainCards > 0 &&
                   slot->CardStack) {
            slot->CardStack->gameObject().setActive(true);
        }
    }
}

void TienLenMobileView::CleanPlayersCard() {
    for (std::int32_t i = 0; i < kSeats && gameModel_; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        TienLenSlotMobileView* slot = slotAt(i);
        if (slot == nullptr) {
            continue;
        }
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        if (!record) {
            slot->UpdatePlayer(static_cast<const ITienLenPlayerModel*>(nullptr));
            continue;
        }
        const std::string key = record->UserKey.value_or("");
        // Leaves the user's hand alone, and also a slot that still shows another player than the
        // model does.
        if (isMine(record) || !record->isOnGame || key != slot->PlayerKey()) {
            continue;
        }
        // Creates an empty hand if the player has none yet. The entry itself is kept and only its
        // cards go.
        auto& hand = _cardsInHands[key];
        for (auto& [index, card] : hand) {
            destroyLater(card);
        }
        hand.clear();
    }
}

void TienLenMobileView::UpdateHoldInfoEvent() {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Slots.size()) && gameModel_; ++i) {
        TienLenSlotMobileView* slot = slotAt(i);
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        // An empty player key means that nobody is shown in the slot, so its hold text isn't
        // touched.
        if (slot != nullptr && seat && !slot->PlayerKey().empty() && slot->HoldInfo) {
            slot->HoldInfo->infoText = seat->HoldCreditInfo();
        }
    }
}

void TienLenMobileView::ClearLastPlayedTurn() {
    for (const auto& slot : Slots) {
        if (slot) {
            show(slot->ObjPlayed, false);
        }
    }
}

void TienLenMobileView::SetForceCard(std::int32_t cardId) {
    log::info("SetForceCard " + std::to_string(cardId));
}

void TienLenMobileView::destroyLater(const engine::Ref<engine::GameObject>& object) {
    // Goes through the object's own scene, so an object already gone or outside a scene is
    // skipped.
    if (object && object->scene() != nullptr) {
        object->scene()->destroy(*object);
    }
}

void TienLenMobileView::playSound(std::string_view name) {
    if (soundModel) {
        soundModel->Play(std::string(name), false, 0);
    }
}

}  // namespace quorva::games::tienlen
