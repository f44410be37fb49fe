// The move side of the phone table: the local check of the selection, the
// move and skip shown before the server answers, the predicted next seat and
// the roll-back or confirmation of a predicted move.
#include <algorithm>
#include <exception>

#include "common/behaviours/AnchorsToCorners.h"
#include "games/tienlen/models/PlayerModelExt.h"
#include "games/tienlen/rules/BeatRule.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MovableObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {
namespace {

// Compared with a card's index, that is its rank, so it matches the two of every suit.
constexpr std::int32_t kTwo = 15;
// Compared with a card's id, so it matches one single card and not every ace.
constexpr std::int32_t kTopAce = 143;
// Group size that lets a player who has left the round play again: eight cards, which makes four
// pairs in a row.
constexpr std::size_t kReadmittedDoubleStraight = 8;
constexpr std::int32_t kSeats = 4;

// The rank test belongs to singles and pairs only. A pair of twos is hot and a pair of kings is
// not, while a double straight or four of a kind is hot at any rank.
bool isHot(const GroupCard& group) {
    const GroupType t = group.Type();
    return ((t == GroupType::Single || t == GroupType::Double) &&
            group.StrongestCard().index == kTwo) ||
           t == GroupType::DoubleStraight || t == GroupType::FourOfAKind;
}

// Moves after which no next seat is predicted. The straight is tested by card id because a
// straight ending in another ace can still be beaten by one with a higher top card.
bool isStrongest(const GroupCard& group) {
    return (group.Type() == GroupType::Triple && group.StrongestCard().index == kTwo) ||
           (group.Type() == GroupType::Straight && group.StrongestCard().id == kTopAce);
}

}  // namespace

bool TienLenMobileView::IsHotCard(const GroupCard& group) {
    return isHot(group);
}

// Runs from cheap to specific: the selection must form a group, the user must have a record, and
// the group must then fit the seat's standing in the round and beat the group on the table.
bool TienLenMobileView::CheckCanMove() {
    // Nothing here throws past the check: any failure is "not playable".
    try {
        if (!cardModel || !gameModel_) {
            return false;
        }
        CardList selected = cardModel->SelectedCards();
        GroupResult made = GroupCard::Make(selected);
        // No group means that the selected cards form no valid combination, which includes
        // whatever Make rejects for an empty selection.
        if (!made.group) {
            return false;
        }
        const GroupCard& group = *made.group;
        const PlayerItemPtr player = gameModel_->GetPlayer(myKey());
        if (!player) {
            return false;
        }
        // Out of the round, but readmitted for hot cards: only the long double straight counts
        // here, and the group on the table is not compared. For example, a double straight of six
        // cards is refused.
        if (!player->isOnLine && player->isOnLineByHotCard) {
            return group.Type() == GroupType::DoubleStraight &&
                   group.size() == kReadmittedDoubleStraight;
        }
        // Stored before the beat test, because FakeNextPlayer needs both facts about this very
        // group once the move is shown.
        isFakeMoveHotCard = isHot(group);
        isStrongestMove = isStrongest(group);
        // Nothing to beat, so the valid group formed above is enough.
        if (!_prevGroupCard || _prevGroupCard->size() == 0) {
            return true;
        }
        // The seat's two flags go along because the beat rule takes the standing in the round into
        // account, not just the two groups.
        return CanBeat(group, &*_prevGroupCard,
                       SeatRound{player->isOnLine, player->isOnLineByHotCard});
    } catch (const std::exception& e) {
        log::error(std::string("CheckCanMove:: ") + e.what());
        return false;
    }
}

bool TienLenMobileView::IsContainForceCard() {
    const std::int32_t force = cardModel ? cardModel->ForceCardId() : 0;
    log::info("IsContainForceCard:: " + std::to_string(force));
    // Goes through the card views, so a card hidden by a prediction still counts as held until the
    // move is confirmed.
    return std::any_of(Cards.begin(), Cards.end(), [force](const auto& view) {
        return view && view->CardValue && view->CardValue->id == force;
    });
}

void TienLenMobileView::setMoveButtons(bool interactable) {
    if (SkipMoveButton) {
        SkipMoveButton->setInteractable(interactable);
    }
    if (MoveButton) {
        MoveButton->setInteractable(interactable);
    }
}

// The result is dropped on purpose of the flow: an unplayable selection only rearranges the hand,
// and a click on move never turns into a skip.
void TienLenMobileView::MoveCardClicked() {
    playClick();
    FakeMove();
}

void TienLenMobileView::SkipMoveClicked() {
    playClick();
    FakeSkip();
}

// Falls back from move to skip. FakeSkip in turn does nothing while the force card is in the hand,
// so in that case neither event may be raised.
void TienLenMobileView::CheckSelectedCard() {
    if (!FakeMove()) {
        FakeSkip();
    }
}

std::vector<engine::Vector3> TienLenMobileView::GetCardInTablePosition(std::size_t cardCount) {
    const float w = NormalCardPrefab() ? ui::RectTransform::of(*NormalCardPrefab()).width() : 0;
    const float h = CardPlaceHolder ? ui::RectTransform::of(*CardPlaceHolder).height() : 0;
    // One height for the whole group, from a quarter of the holder's height below zero up to zero.
    // A holder 400 high gives a value between -100 and 0.
    const float y = random ? random->range(-0.25F * h, 0.0F) : 0.0F;
    const auto n = static_cast<float>(cardCount);
    std::vector<engine::Vector3> positions;
    for (std::size_t i = 0; i < cardCount; ++i) {
        // Cards are two fifths of a width apart, starting half the row's span to the left. With a
        // width of 100 and three cards the x values are -60, -20 and 20.
        positions.push_back({-0.5F * w * n / 2.5F + w * static_cast<float>(i) / 2.5F, y, 0});
    }
    return positions;
}

bool TienLenMobileView::FakeMove() {
    if (!cardModel) {
        return false;
    }
    // The ids are copied up front, so the steps after the dispatch don't depend on the selection
    // still being there.
    std::vector<std::int32_t> ids;
    for (const TienLenCard& card : cardModel->SelectedCards()) {
        ids.push_back(card.id);
    }
    if (ids.empty()) {
        return false;
    }
    const std::int32_t force = cardModel->ForceCardId();
    // Applies only while the force card is in the hand: the selection must then include it, even
    // if the group would otherwise be valid.
    const bool forceLeftOut =
        IsContainForceCard() && std::find(ids.begin(), ids.end(), force) == ids.end();
    if (forceLeftOut || !CheckCanMove()) {
        log::info(std::string("FakeMove:: not playable") + (forceLeftOut ? " (force card)" : ""));
        ReArrangeCard();
        return false;
    }
    // Disabled before the event goes out, so a second click can't send the same move again.
    // FakeMoveError enables them on a roll-back.
    setMoveButtons(false);
    // The mediator reads the selection inside this dispatch.
    viewDispatcher().dispatch(MOVE_CARD_CLICKED);

    // Sorted by id, so the group lies on the table in id order whatever order the cards were
    // selected in.
    std::sort(ids.begin(), ids.end());
    auto& hand = _cardsInHands[myKey()];
    const auto positions = GetCardInTablePosition(ids.size());
    // Keeps each card's index in ids. If the middle one of three has no object, the others still
    // fly to positions 0 and 2.
    std::vector<std::pair<std::size_t, engine::GameObject*>> moved;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto held = hand.find(ids[i]);
        if (held == hand.end() || !held->second) {
            continue;
        }
        engine::GameObject& handCard = *held->second;
        engine::GameObject* tableCard = CreateCard(ids[i], 0);
        if (tableCard == nullptr) {
            continue;
        }
        // Starts where the hand card is, so the flight seems to leave the hand.
        tableCard->setPosition(handCard.position());
        // Hidden only: the entry stays in the hand map and in Cards, because the server may still
        // refuse the move.
        handCard.setActive(false);
        if (auto* view = handCard.getComponent<TienLenCardView>()) {
            myHandCardMove.emplace_back(*view);
        }
        myFakeCardOnTable.emplace_back(*tableCard);
        moved.emplace_back(i, tableCard);
    }
    ReArrangeCard();
    // Blurs the older table cards. This has to come before the new ones are appended, or they
    // would be blurred as well.
    for (auto& card : _prevMoveCards) {
        if (card) {
            card->getOrAddComponent<BlurCanvasEffect>().SetBlur(true);
        }
    }
    for (auto& [i, tableCard] : moved) {
        tableCard->setParent(CardPlaceHolder.get(), true);
        tableCard->setAsLastSibling();
        tableCard->getOrAddComponent<MovableObject>().Move(positions[i], kFlySeconds, nullptr);
        _prevMoveCards.emplace_back(*tableCard);
    }
    // Slot 0 is the user's own place, whose time to move is over once the move is shown.
    if (!Slots.empty() && Slots[0]) {
        Slots[0]->StopCountDownCoroutine();
    }
    // The hand map still contains the hidden cards, so equal sizes mean that the last cards were
    // played: two ids against a hand of two is out of cards, against five is not.
    FakeNextPlayer(false, ids.size() == hand.size());
    return true;
}

// Refused while the force card is held, since that card has to be played. Otherwise the skip is
// shown first and sent afterwards.
void TienLenMobileView::FakeSkip() {
    if (IsContainForceCard()) {
        return;
    }
    setMoveButtons(false);
    if (TienLenSlotMobileView* mine = slotOf(myKey())) {
        if (mine->SkipText) {
            mine->SkipText->setText("Skip");
        }
        if (mine->PlayerAvatar) {
            mine->PlayerAvatar->gameObject().getOrAddComponent<BlurCanvasEffect>().SetBlur(true);
        }
        mine->StopCountDownCoroutine();
        // Predicted only with an own slot on screen, but the event below is sent either way.
        FakeNextPlayer(true, false);
    }
    viewDispatcher().dispatch(SKIP_MOVE_CLICKED);
}

void TienLenMobileView::FakeNextPlayer(bool isSkip, bool isOutOfCard) {
    // With two players in the round, a skip or an empty hand leaves just one, so there is no
    // following turn to predict. With three, a skip still passes the turn on.
    if ((isSkip || isOutOfCard) && getCurrentPlayerOnLine() == 2) {
        return;
    }
    const PlayerModelPtr next = getNextPlayer();
    if (!next || !next->PlayerItem()) {
        return;
    }
    log::error("fake next player: " + next->PlayerItem()->UserName.value_or("") + " :: ");
    // The countdown is a guess shown until the server's step arrives. A next player without a slot
    // simply gets none.
    if (TienLenSlotMobileView* slot = slotOf(next->PlayerItem()->UserKey.value_or(""))) {
        slot->StartFakeCountDown();
    }
    // The turn has left the user, so the automatic choices for the next one are offered now,
    // without waiting for UpdateButtonState.
    if (AutoMove) {
        AutoMove->gameObject().setActive(true);
    }
    if (AutoSkip) {
        AutoSkip->gameObject().setActive(true);
    }
}

int TienLenMobileView::getCurrentPlayerOnLine() {
    int count = 0;
    for (std::int32_t i = 0; gameModel_ && i < kSeats; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        // Seats that have already won or lost don't count, even if their record still says that
        // they are in the round.
        if (record && record->isOnGame && !PlayerModelExt::IsLose(record.get()) &&
            !PlayerModelExt::IsWin(record.get()) && record->isOnLine) {
            ++count;
        }
    }
    log::error("count getCurrentPlayerOnLine : " + std::to_string(count));
    return count;
}

PlayerModelPtr TienLenMobileView::getNextPlayer() {
    if (isStrongestMove || !gameModel_ || Slots.empty()) {
        return nullptr;
    }
    const std::string me = myKey();
    const auto slots = static_cast<std::int32_t>(Slots.size());
    for (std::int32_t k = 1; k <= 3; ++k) {
        // Walks the three seats after the own one in rising order: with _myIndex 2 and four slots
        // that is 3, 0, 1. The last remainder keeps the index below the number of slots.
        const std::int32_t seatIndex = ((k + _myIndex + kSeats) % kSeats) % slots;
        const PlayerModelPtr seat = gameModel_->GetPlayer(seatIndex);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        // A seat in the game that hasn't won qualifies if it is in the round, readmitted for hot
        // cards, or the move just made was hot.
        if (record && record->UserKey.value_or("") != me && record->isOnGame &&
            !PlayerModelExt::IsWin(seat.get()) &&
            (record->isOnLine || record->isOnLineByHotCard || isFakeMoveHotCard)) {
            return seat;
        }
    }
    return nullptr;
}

void TienLenMobileView::dropFakeTableCards() {
    for (auto& card : myFakeCardOnTable) {
        // Taken out of the table list before the object is destroyed, while the reference still
        // identifies it.
        std::erase(_prevMoveCards, card);
        if (card) {
            destroyNow(*card);
        }
    }
    // Clears out references whose objects are already gone, so an empty list really means an empty
    // table.
    std::erase_if(_prevMoveCards, [](const auto& card) { return !card; });
    myFakeCardOnTable.clear();
}

// Two ways back. If the server still has the user on turn, the hidden cards are shown again. If
// the turn has moved on, the hand and the table are rebuilt from the models, as the prediction no
// longer tells what was played.
void TienLenMobileView::FakeMoveError() {
    setMoveButtons(true);
    const StatusPtr status = gameModel_ ? gameModel_->Status() : nullptr;
    const std::string me = myKey();
    // The empty-key test keeps a status without a current player from matching a user without a
    // key.
    const bool stillMine = status && !me.empty() && status->CurrentPlaying.value_or("") == me;
    if (stillMine) {
        dropFakeTableCards();
        for (auto& view : myHandCardMove) {
            if (view) {
                view->gameObject().setActive(true);
            }
        }
        // Undoes what FakeSkip put on the own slot, since the same roll-back serves a refused
        // skip.
        if (TienLenSlotMobileView* mine = slotOf(me)) {
            if (mine->SkipText) {
                mine->SkipText->setText("");
            }
            if (mine->PlayerAvatar) {
                mine->PlayerAvatar->gameObject().getOrAddComponent<BlurCanvasEffect>().SetBlur(
                    false);
            }
        }
        ReArrangeCard();
        return;
    }
    CreateOwnCards();
    dropFakeTableCards();
    if (!betInfoModel || !CardPlaceHolder) {
        return;
    }
    // The cards to beat come from the bet model and are placed directly, without a flight, because
    // they were played earlier.
    const CardList& current = betInfoModel->CurrentCards();
    const auto positions = GetCardInTablePosition(current.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        engine::GameObject* card = CreateCard(current[i].get(), 0);
        if (card == nullptr) {
            continue;
        }
        card->setParent(CardPlaceHolder.get(), false);
        card->setLocalPosition(positions[i]);
        card->getOrAddComponent<common::AnchorsToCorners>().FitAnchors();
        _prevMoveCards.emplace_back(*card);
    }
}

// Settles the own move by comparing ids, then either finishes the prediction or plays the server's
// cards out of the hand. The second path also serves a move that was never predicted.
void TienLenMobileView::ConfirmOwnMove(const protocol::tienlen::CardIds& played) {
    static const std::vector<std::int32_t> kNone;
    // An absent list counts as empty. It can't confirm anything, so it leads to the roll-back, and
    // the loop after it plays no card.
    const std::vector<std::int32_t>& playedCards = played ? *played : kNone;
    auto& hand = _cardsInHands[myKey()];
    // Order doesn't matter, only count and ids: hidden cards 31 and 32 are confirmed by 32, 31 but
    // not by 31, 33 or by 31 alone.
    const bool confirmed =
        !myHandCardMove.empty() && myHandCardMove.size() == playedCards.size() &&
        std::all_of(playedCards.begin(), playedCards.end(), [this](std::int32_t id) {
            return std::any_of(myHandCardMove.begin(), myHandCardMove.end(),
                               [id](const auto& view) {
                                   return view && view->CardValue && view->CardValue->id == id;
                               });
        });
    if (confirmed) {
        for (auto& view : myHandCardMove) {
            if (!view) {
                continue;
            }
            // Both lookups are cleared before the object goes, as they need the live view and its
            // card value.
            std::erase(Cards, view);
            if (view->CardValue) {
                hand.erase(view->CardValue->id);
            }
            destroyNow(view->gameObject());
        }
        myHandCardMove.clear();
        // Only the tracking list is emptied. The objects stay in _prevMoveCards and become the
        // real table cards.
        myFakeCardOnTable.clear();
        return;
    }
    // Rolls back first, so the wrong table cards are gone and the hand is complete before the
    // server's cards are taken from it.
    FakeMoveError();
    myHandCardMove.clear();
    std::vector<engine::GameObject*> created;
    for (std::int32_t id : playedCards) {
        const auto held = hand.find(id);
        if (held == hand.end()) {
            continue;
        }
        // The reference is copied out because erasing the entry ends the life of the one stored in
        // the map.
        engine::Ref<engine::GameObject> handCard = held->second;
        hand.erase(held);
        if (!handCard) {
            continue;
        }
        if (engine::GameObject* tableCard = CreateCard(id, 0)) {
            tableCard->setPosition(handCard->position());
            created.push_back(tableCard);
        }
        if (auto* view = handCard->getComponent<TienLenCardView>()) {
            std::erase(Cards, engine::Ref<TienLenCardView>(*view));
        }
        // Listeners come off first, so nothing can call back into a card that is about to be
        // destroyed.
        if (auto* button = handCard->getComponent<ui::Button>()) {
            button->onClick.removeAll();
        }
        destroyNow(*handCard);
    }
    ReArrangeCard();
    // Sized by the cards actually created, so a card missing from the hand leaves no gap in the
    // row, unlike in FakeMove.
    const auto positions = GetCardInTablePosition(created.size());
    for (std::size_t i = 0; i < created.size(); ++i) {
        _prevMoveCards.emplace_back(*created[i]);
        created[i]->setParent(CardPlaceHolder.get(), true);
        created[i]->setAsLastSibling();
        created[i]->getOrAddComponent<MovableObject>().Move(positions[i], kFlySeconds, nullptr);
    }
}

}  // namespace quorva::games::tienlen
