/*
 * Plays out a four-seat card table on screen: dealing, turns, revealed hands, results and chip
 * transfers. Cards in play move through shared lists: dealt cards sit in _cardsInHands, played
 * ones in _prevMoveCards, and when a step names a current player but no previous one they pass to
 * _trunkCards, where they stay until Clean destroys them. _prevGroupCard follows the same path,
 * holding the combination last played until that reset. Model seat numbers differ from screen
 * positions, so code that starts from a seat goes through slotAt or TranslatePosition. Dealing and
 * chip transfers are coroutines that suspend between cards or payments, while the other events
 * finish within one call.
 */
#include <algorithm>

#include "common/format/CardHelper.h"
#include "common/format/MoneyHelper.h"
#include "games/tienlen/models/PlayerModelExt.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/mobile/TienLenMobileView.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MovableObject.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "protocol/shared/CodeTable.h"

namespace quorva::games::tienlen {
namespace {

using protocol::tienlen::PlayerStatusCode;
using protocol::tienlen::StateCode;

// Seats are numbered 0 to 3, so 4 is the first number that cannot be a seat and stands for the
// house in a transfer.
constexpr std::int32_t kSeats = 4;
constexpr std::int32_t kHouse = 4;
// Compared with a card's index, not its id, when GroupSound looks at the first card played.
constexpr std::int32_t kTwo = 15;
constexpr ui::Color kTrunkGrey{0.3647059F, 0.3647059F, 0.3647059F, 1};
// MoneyStreamingThread appends an effect name and ".png", so status 14 loads "4heo.png" from this
// folder.
constexpr std::string_view kEffectPath =
    "Assets/Quorva/TienLenModule/Assets/Bundles/Common/Images/";

// The name serves twice, as the image's file name without extension and as the key for looking up
// the sprite, so both must match it.
struct MoneyEffect {
    std::int32_t status;
    std::string_view name;
};

// The transfer reasons that show a picture.
constexpr MoneyEffect kMoneyEffects[] = {
    {3, "3doithong"}, {4, "4doithong"}, {10, "tuquy"},       {11, "5doithong"}, {12, "6doithong"},
    {13, "6doi"},     {14, "4heo"},     {15, "12ladongmau"}, {19, "sanhrong"},
};

// Ids that Stack does not know are dropped, so the result can be shorter than the input, and a
// missing list gives an empty result. Do not pair its indexes with those of the id list.
CardList cardsOf(const protocol::tienlen::CardIds& ids) {
    CardList out;
    for (std::int32_t id : ids.value_or(std::vector<std::int32_t>{})) {
        if (const TienLenCard* card = Stack::getCard(id)) {
            out.emplace_back(*card);
        }
    }
    return out;
}

// Compares ids rather than addresses, so two card objects with the same id count as the same card.
bool holds(const CardList& list, const TienLenCard& card) {
    return std::any_of(list.begin(), list.end(),
                       [&card](const CardRef& c) { return c.get().id == card.id; });
}

// Does nothing on objects without a BlurCanvasEffect, which lets callers pass cards and avatars
// without checking first.
void setBlurOf(engine::GameObject& card, bool isBlur) {
    if (auto* blur = card.getComponent<BlurCanvasEffect>()) {
        blur->SetBlur(isBlur);
    }
}

// A missing list and an empty one both count as no cards; UpdateStep reads either as a skipped
// turn.
bool hasCards(const protocol::tienlen::PlayerItem& player) {
    return player.PlayingCards && !player.PlayingCards->empty();
}

}  // namespace

// The strong combinations are tested before the first card. A double straight of 6 or 8 cards, or
// four of a kind, gets one of two taunts, chosen by whether roll is even. Anything else, including
// a double straight of 10 cards, falls through to the first card: index 15 gives its own sound and
// the rest the plain dealing sound. With roll 1, four of a kind gives TIENLEN_CHO_MAY_CHUA.
std::string_view TienLenMobileView::GroupSound(CardList cards, int roll) {
    if (cards.empty()) {
        return common::SoundModel::SOUND_CARD_DEALING;
    }
    const GroupResult made = GroupCard::Make(cards);
    if (made.group) {
        const GroupType type = made.group->Type();
        const std::size_t size = made.group->size();
        if ((type == GroupType::DoubleStraight && (size == 6 || size == 8)) ||
            type == GroupType::FourOfAKind) {
            return roll % 2 == 0 ? common::SoundModel::TIENLEN_CHET_MAY_CHUA
                                 : common::SoundModel::TIENLEN_CHO_MAY_CHUA;
        }
    }
    return cards.front().get().index == kTwo ? common::SoundModel::TIENLEN_HEO_NE
                                             : common::SoundModel::SOUND_CARD_DEALING;
}

// Handles one turn change in a fixed order: record what was just played, move the countdown to the
// current player, then show what the previous player did. The last part has four outcomes: no
// previous player, a skip, the local player's own move, or another player's move, which is the
// only one that flies cards in from a seat.
void TienLenMobileView::UpdateStep(const protocol::tienlen::TienLenStepInfo& stepInfo) {
    isFakeMoveHotCard = false;
    isStrongestMove = false;
    const auto& prev = stepInfo.PrevPlayer;
    const auto& current = stepInfo.CurrentPlayer;
    if (prev && hasCards(*prev)) {
        CardList played = cardsOf(prev->PlayingCards);
        GroupResult made = GroupCard::Make(played);
        // Stored before any of the early returns below, so the combination is up to date for own
        // moves as well. If the cards form no group, this clears the earlier one.
        _prevGroupCard = made.group;
        playSound(GroupSound(cardsOf(prev->PlayingCards), random ? random->range(0, 1) : 0));
    }
    if (current) {
        const std::string key = current->UserKey.value_or("");
        // Copied into shared ownership so that the record handed to StartCountDown does not depend
        // on stepInfo outliving this call.
        auto record = std::make_shared<protocol::tienlen::PlayerItem>(*current);
        for (const auto& slot : Slots) {
            // Empty slots have an empty key, which would otherwise match a current player whose
            // UserKey is missing.
            if (!slot || slot->PlayerKey().empty()) {
                continue;
            }
            if (slot->PlayerKey() == key) {
                // A player who gets the turn again loses the "Skip" text and the avatar blur that
                // an earlier skip left on the slot.
                if (slot->SkipText) {
                    slot->SkipText->setText("");
                }
                if (slot->PlayerAvatar) {
                    setBlurOf(slot->PlayerAvatar->gameObject(), false);
                }
                slot->StartCountDown(record);
            } else {
                slot->StopCountDownCoroutine();
            }
        }
    }
    // With a current player but no previous one, the table starts afresh: the played cards go to
    // the trunk and there is no combination left to beat.
    if (!prev) {
        if (current) {
            CleanMovedCards();
            _prevGroupCard.reset();
        }
        ClearLastPlayedTurn();
        CreatePlayersCardStack();
        return;
    }
    const std::string prevKey = prev->UserKey.value_or("");
    // A previous player without cards has skipped. The table cards and _prevGroupCard stay as they
    // are, because the next player still faces the same combination.
    if (!hasCards(*prev)) {
        if (prevKey == myKey()) {
            // Walks a copy of Cards, so the loop stays valid even if Select changes the list.
            // Calling Select on a selected card toggles it back.
            for (auto& card : std::vector<engine::Ref<TienLenCardView>>(Cards)) {
                if (card && card->IsSelected) {
                    card->Select();
                }
            }
        }
        if (TienLenSlotMobileView* slot = slotOf(prevKey)) {
            if (slot->SkipText) {
                slot->SkipText->setText("Skip");
            }
            if (slot->PlayerAvatar) {
                setBlurOf(slot->PlayerAvatar->gameObject(), true);
            }
        }
        return;
    }
    for (const auto& slot : Slots) {
        if (slot && slot->ObjPlayed) {
            // The test for an empty key matters because unoccupied slots also have an empty key
            // and would all light up.
            slot->ObjPlayed->setActive(!prevKey.empty() && slot->PlayerKey() == prevKey);
        }
    }
    // The local player's cards are already on screen, so ConfirmOwnMove deals with them and no new
    // objects are made below.
    if (prevKey == myKey()) {
        ConfirmOwnMove(prev->PlayingCards);
        CreatePlayersCardStack();
        return;
    }
    const std::vector<std::int32_t>& ids = *prev->PlayingCards;
    const auto positions = GetCardInTablePosition(ids.size());
    std::int32_t handIndex = 0;
    for (std::size_t s = 0; s < Slots.size(); ++s) {
        if (Slots[s] && Slots[s]->PlayerKey() == prevKey) {
            handIndex = static_cast<std::int32_t>(s);
            break;
        }
    }
    // Runs before the new cards are appended, so earlier plays are dimmed and the newest stays
    // sharp.
    for (auto& card : _prevMoveCards) {
        if (card) {
            setBlurOf(*card, true);
        }
    }
    std::vector<engine::GameObject*> created;
    const auto seat = static_cast<std::size_t>(handIndex);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Cards are made in one pass and moved in a second, so all of them are placed at the seat
        // before any starts to fly.
        engine::GameObject* card = CreateCard(ids[i], 0);
        if (card == nullptr) {
            continue;
        }
        if (seat < Slots.size() && Slots[seat] && Slots[seat]->CardHolder) {
            card->setParent(Slots[seat]->CardHolder.get(), false);
        }
        card->setPosition(GetCardInHandPosition(handIndex, static_cast<std::int32_t>(i),
                                                static_cast<std::int32_t>(ids.size())));
        created.push_back(card);
    }
    for (std::size_t i = 0; i < created.size(); ++i) {
        _prevMoveCards.emplace_back(*created[i]);
        // Passing true keeps the world position across the change of parent, so the flight starts
        // at the seat and not at the table centre. Going last among the siblings draws the card
        // over earlier plays.
        created[i]->setParent(CardPlaceHolder.get(), true);
        created[i]->setAsLastSibling();
        created[i]->getOrAddComponent<MovableObject>().Move(positions[i], kFlySeconds, nullptr);
    }
    CreatePlayersCardStack();
}

// The card index and hand size are ignored: all cards of a play start from the same point, the
// seat's card stack. Without a stack the table centre is used, and without that the origin.
engine::Vector3 TienLenMobileView::GetCardInHandPosition(std::int32_t handIndex, std::int32_t,
                                                         std::int32_t) const {
    const auto s = static_cast<std::size_t>(handIndex);
    if (s < Slots.size() && Slots[s] && Slots[s]->CardStack) {
        return Slots[s]->CardStack->gameObject().position();
    }
    return CardPlaceHolder ? CardPlaceHolder->position() : engine::Vector3::zero();
}

// Puts an existing play on the table at once, without flight, sound or countdown. It rebuilds the
// same state UpdateStep would leave: the cards in _prevMoveCards, their combination in
// _prevGroupCard and the marker on the slot that played them.
void TienLenMobileView::CreateCurrentPlayingCards(const protocol::tienlen::CardIds& cards) {
    if (!cards || cards->empty()) {
        CreatePlayersCardStack();
        return;
    }
    const auto positions = GetCardInTablePosition(cards->size());
    for (std::size_t i = 0; i < cards->size(); ++i) {
        engine::GameObject* card = CreateCard((*cards)[i], 0);
        if (card == nullptr) {
            continue;
        }
        // The parent is set first because the position on the next line is local to it.
        card->setParent(CardPlaceHolder.get(), false);
        card->setLocalPosition(positions[i]);
        _prevMoveCards.emplace_back(*card);
    }
    CardList list = cardsOf(cards);
    _prevGroupCard = GroupCard::Make(list).group;
    CreatePlayersCardStack();
    const std::string prevKey = gameModel_ ? gameModel_->PrevPlayerKey() : std::string();
    if (!prevKey.empty()) {
        for (const auto& slot : Slots) {
            if (slot && slot->ObjPlayed && slot->PlayerKey() == prevKey) {
                slot->ObjPlayed->setActive(true);
            }
        }
    }
}

// Retires played cards without destroying them: each gets the sprite for value 0 and a grey tint,
// then moves to _trunkCards and stays in the scene. CleanTrunkCards removes them later.
void TienLenMobileView::CleanMovedCards() {
    const common::CardHelper* helper = common::CardHelper::Api();
    for (auto& card : _prevMoveCards) {
        if (!card) {
            continue;
        }
        if (auto* image = card->getComponent<ui::Image>()) {
            if (helper != nullptr) {
                image->setSprite(helper->ConvertIntToCard(0));
            }
            image->setColor(kTrunkGrey);
        }
        _trunkCards.push_back(card);
    }
    _prevMoveCards.clear();
}

void TienLenMobileView::CleanFlipCards() {
    for (auto& card : _flipCards) {
        destroyLater(card);
    }
    _flipCards.clear();
}

// Destroys the objects before clearing the containers, since these hold the references needed to
// find them. Cards holds views, so their game objects are destroyed, not just the components.
void TienLenMobileView::CleanHandsCards() {
    for (auto& [key, hand] : _cardsInHands) {
        for (auto& [index, card] : hand) {
            destroyLater(card);
        }
    }
    for (auto& card : Cards) {
        if (card) {
            destroyLater(engine::Ref<engine::GameObject>(card->gameObject()));
        }
    }
    Cards.clear();
    _cardsInHands.clear();
}

void TienLenMobileView::CleanTrunkCards() {
    for (auto& card : _trunkCards) {
        destroyLater(card);
    }
    _trunkCards.clear();
}

void TienLenMobileView::Clean() {
    _prevGroupCard.reset();
    CleanFlipCards();
    CleanHandsCards();
    // Must come before CleanTrunkCards, because it moves the table cards into the trunk. In the
    // opposite order they would survive into the next game.
    CleanMovedCards();
    CleanTrunkCards();
    for (const auto& slot : Slots) {
        if (!slot) {
            continue;
        }
        slot->Refresh();
        if (slot->Position) {
            slot->Position->gameObject().setActive(false);
        }
        if (slot->ObjPlayed) {
            slot->ObjPlayed->setActive(false);
        }
    }
    if (UnsitHolder) {
        UnsitHolder->gameObject().setActive(false);
    }
}

void TienLenMobileView::DealCards(bool isPlaying) {
    Clean();
    Cards.clear();
    startRoutine(DealAndWait(isPlaying));
}

// Deals thirteen rounds, one card per playing seat, with a pause after each. The cards carry id 0
// and only show the dealing; CreateOwnCards runs once it is over. Both buttons changed at the
// start are put back at the end, so an early exit added in between has to restore them too.
engine::Routine TienLenMobileView::DealAndWait(bool) {
    if (UnSitButton) {
        UnSitButton->setInteractable(false);
    }
    if (CoverButton) {
        CoverButton->setActive(true);
    }
    if (cardModel && !cardModel->PrivateCards().empty()) {
        CardList hand = cardModel->PrivateCards();
        std::reverse(hand.begin(), hand.end());
        cardModel->PrivateCards(std::move(hand));
    }
    std::int32_t playerCount = 0;
    for (std::int32_t j = 0; j < kSeats && gameModel_; ++j) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(j);
        if (seat && seat->PlayerItem() && seat->PlayerItem()->isOnGame) {
            ++playerCount;
        }
    }
    for (const auto& slot : Slots) {
        if (slot && slot->GiftVO) {
            slot->GiftVO->ShowStayGift(ui::SpritePtr());
        }
    }
    co_await engine::waitSeconds(0.5F);
    auto* dealer = DealerSkeleton ? DealerSkeleton->getComponent<anim::SkeletonGraphic>() : nullptr;
    if (dealer != nullptr) {
        dealer->setAnimation(0, "chiabai", true);
    }
    // Divides the whole dealing time by the number of cards, so it lasts about as long with two
    // players as with four: 26 pauses of kDealSeconds / 26 or 52 of kDealSeconds / 52. The zero
    // case avoids dividing by zero when nobody plays.
    const float pause = playerCount > 0 ? kDealSeconds / static_cast<float>(playerCount * 13) : 0;
    for (std::int32_t r = 0; r < 13 && playerCount > 0; ++r) {
        // The model is read again for each card because seats can change while the routine is
        // suspended; a player who drops out gets no further cards.
        for (std::int32_t j = 0; j < static_cast<std::int32_t>(Slots.size()) && gameModel_; ++j) {
            const PlayerModelPtr seat = gameModel_->GetPlayer(j);
            const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
            if (!record || !record->isOnGame) {
                continue;
            }
            const std::int32_t slot = TranslatePosition(j);
            auto& hand = _cardsInHands[record->UserKey.value_or("")];
            engine::GameObject* card = CreateCard(0, slot);
            if (card != nullptr) {
                // Filed under the player's key and round number so that CleanHandsCards can find
                // and destroy it.
                hand[r] = *card;
                card->setParent(CardPlaceHolder.get(), false);
                if (DealStartPosition) {
                    card->setPosition(DealStartPosition->position());
                }
                // The full scale is saved before shrinking, as the tween grows the card from a
                // fifth of its size back to this value while it flies.
                const engine::Vector3 scale = card->localScale();
                card->setLocalScale(scale * 0.2F);
                const auto s = static_cast<std::size_t>(slot);
                if (tweens_) {
                    tween::scaleTo(*tweens_, *card, scale, 0.1);
                    if (s < Slots.size() && Slots[s] && Slots[s]->CardStack) {
                        tween::moveWorld(*tweens_, *card,
                                         Slots[s]->CardStack->gameObject().position(), 0.1);
                    }
                }
            }
            co_await engine::waitSeconds(pause);
        }
    }
    if (dealer != nullptr) {
        dealer->initialize(true);
        dealer->setAnimation(0, "Idle_1", true);
    }
    co_await engine::waitSeconds(1);
    CreatePlayersCardStack();
    CreateOwnCards();
    if (CoverButton) {
        CoverButton->setActive(false);
    }
    if (UnSitButton) {
        UnSitButton->setInteractable(DidSitDown());
    }
}

std::string TienLenMobileView::ConvertIntToEnum(std::int32_t value) {
    return protocol::codeText(static_cast<PlayerStatusCode>(value));
}

// Replaces the hidden hands with face-up ones. The hand cards are destroyed and the stacks hidden
// first, then each playing seat's FlipCards are laid out in its holder, blurred according to the
// result, and any winning effect or message is added.
void TienLenMobileView::FlipCardEvent() {
    if (cardModel) {
        cardModel->PrivateCards({});
    }
    CleanHandsCards();
    for (const auto& slot : Slots) {
        if (slot && slot->CardStack) {
            slot->CardStack->gameObject().setActive(false);
        }
    }
    for (std::int32_t i = 0; i < kSeats && gameModel_; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        TienLenSlotMobileView* slot = slotAt(i);
        if (!record || !record->isOnGame || slot == nullptr) {
            continue;
        }
        const auto status = static_cast<std::int32_t>(record->Status);
        // Emptying the list here makes the empty check further down skip the seat, so these
        // statuses reveal nothing.
        if (status == 24 || status == 25 || status == 26 || status == 0 || status == 1) {
            seat->FlipCards({});
        }
        const bool isWin = PlayerModelExt::IsWin(seat.get());
        const bool isClearWin = gameModel_->IsClearWin();
        const CardList& clearWinCards = seat->ClearWinCards();
        const CardList& hotCards = seat->HotFlipCards();
        log::info("FlipCardEvent:: 2:: " + record->UserName.value_or("") + " isOnGame::" +
                  (record->isOnGame ? "True" : "False") + " Status:: " + ConvertIntToEnum(status) +
                  " isWin::" + (isWin ? "True" : "False") +
                  " isWonByDealCard::" + (isClearWin ? "True" : "False"));
        if (seat->FlipCards().empty()) {
            continue;
        }
        const std::int32_t s = TranslatePosition(i);
        CardList flip = seat->FlipCards();
        // This reversal belongs with setAsFirstSibling below. A list a, b, c becomes c, b, a, and
        // putting each card in front of the last gives a, b, c again; dropping only one of the two
        // would mirror the hand.
        if (s == 0 || s == 3) {
            std::reverse(flip.begin(), flip.end());
            seat->FlipCards(flip);
        }
        const float width =
            slot->CardHolder ? ui::RectTransform::of(*slot->CardHolder).size().x : 0;
        for (const TienLenCard& value : flip) {
            engine::GameObject* card = CreateCard(value.id, 0);
            if (card == nullptr) {
                continue;
            }
            // A thirteenth of the holder's width plus the extra, so a full hand spreads across
            // that span.
            card->getOrAddComponent<ui::LayoutElement>().preferredWidth =
                (width + kHandWidthExtra) / 13;
            card->setParent(slot->CardHolder.get(), false);
            card->setLocalPosition(engine::Vector3::zero());
            card->setLocalScale(engine::Vector3::one());
            // Hot cards stay sharp for everyone. In a clear win the winner's deciding cards are
            // sharp too, and all others are blurred. In an ordinary win the loser's remaining
            // cards are blurred, while the winner's are left as created.
            if ((isWin && isClearWin && holds(clearWinCards, value)) || holds(hotCards, value)) {
                setBlurOf(*card, false);
            } else if (isClearWin || !isWin) {
                setBlurOf(*card, true);
            }
            if (s == 0 || s == 3) {
                card->setAsFirstSibling();
            }
            _flipCards.emplace_back(*card);
        }
        if (isWin && isClearWin) {
            log::info("FlipCardEvent:: 3:: " + record->UserName.value_or(""));
            ui::SpritePtr sprite;
            // The image has to load before its sprite is looked up by name. If either fails, the
            // effect is left out but the message below is still added.
            if (assetBundleModel && sprites &&
                PlayerModelExt::GetStatusCardSprite(record.get(), *assetBundleModel)) {
                sprite = sprites->sprite(PlayerModelExt::StatusCardSpriteName(status));
            }
            if (sprite) {
                log::info("FlipCardEvent:: 4:: " + record->UserName.value_or(""));
                if (slot->CardEffect) {
                    slot->CardEffect->setSprite(sprite);
                }
                slot->ApplyCardEffect();
            }
            const std::string message = PlayerModelExt::GetClearWinMessage(record.get());
            if (!message.empty() && messageModel) {
                messageModel->Add(message);
            }
        }
        if (!isWin && !hotCards.empty()) {
            slot->ApplyCardEffect();
        }
    }
}

// Shows each seat's result after a game: credits, win badge, a blurred avatar for losers, and the
// winning sound only when the local player has won. Seats with status 0 are passed over.
void TienLenMobileView::WinInfoEvent() {
    for (std::int32_t i = 0; i < kSeats && gameModel_; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        const PlayerItemPtr record = seat ? seat->PlayerItem() : nullptr;
        TienLenSlotMobileView* slot = slotAt(i);
        if (!record || static_cast<std::int32_t>(record->Status) == 0 || slot == nullptr) {
            continue;
        }
        // Comes first so that resetting the slot cannot wipe out the credits, badge and blur set
        // below.
        slot->Refresh();
        slot->SetPlayerCredit(record->BuyInCredit);
        slot->SetHoldCredit(record->HoldCredit, record->isOnGame);
        ui::SpritePtr badge;
        if (assetBundleModel && sprites &&
            PlayerModelExt::GetWinSprite(record.get(), *assetBundleModel)) {
            badge = sprites->sprite(
                PlayerModelExt::WinSpriteName(static_cast<std::int32_t>(record->Status)));
        }
        if (badge && slot->Position) {
            slot->Position->setSprite(badge);
            slot->Position->gameObject().setActive(true);
        }
        if (PlayerModelExt::IsLose(record.get()) && slot->PlayerAvatar) {
            setBlurOf(slot->PlayerAvatar->gameObject(), true);
        }
        if (isMine(record) && PlayerModelExt::IsWin(record.get())) {
            playSound("win1");
        }
    }
}

// An empty result means the transfer has no picture, and the caller tests for exactly that. Status
// 10 gives "tuquy", while 5 is not in the table and gives nothing.
std::string_view TienLenMobileView::MoneyEffectName(std::int32_t status) {
    for (const MoneyEffect& effect : kMoneyEffects) {
        if (effect.status == status) {
            return effect.name;
        }
    }
    return {};
}

void TienLenMobileView::MoneyStreamingEvent(
    const protocol::tienlen::TienLenMoneyStreamingInfo& info) {
    startRoutine(MoneyStreamingThread(info));
}

// Takes info by value because the coroutine outlives the caller's reference; the copy lives in its
// frame across each wait. Transfers run one after another, so each slot's credit changes in list
// order.
engine::Routine TienLenMobileView::MoneyStreamingThread(
    protocol::tienlen::TienLenMoneyStreamingInfo info) {
    const auto items = info.MoneyStreamingItems.value_or(
        std::vector<std::optional<protocol::tienlen::MoneyStreamingItem>>{});
    for (const auto& entry : items) {
        if (!entry) {
            continue;
        }
        const protocol::tienlen::MoneyStreamingItem& item = *entry;
        // Skipped before the wait, so a transfer of nothing costs no time.
        if (item.Credit == 0) {
            continue;
        }
        const bool known =
            (item.From >= 0 && item.From <= kHouse) && (item.To >= 0 && item.To <= kHouse);
        if (!known) {
            log::warning("TienLenMobileView:: a transfer names seat " + std::to_string(item.From) +
                         " -> " + std::to_string(item.To) + "; skipped");
            continue;
        }
        const std::string_view effect = MoneyEffectName(static_cast<std::int32_t>(item.Status));
        if (!effect.empty() && EffectHandler && assetBundleModel && sprites &&
            assetBundleModel->loadImage(std::string(kEffectPath) + std::string(effect) + ".png")) {
            EffectHandler->ApplyEffect(sprites->sprite(effect));
        }
        playSound("buyin");
        flyMoney(item);
        co_await engine::waitSeconds(kTransferSeconds);
    }
    // Left until all transfers are done, so the chip box of a seat whose player has gone stays
    // visible while money may still move to or from it.
    for (const auto& slot : Slots) {
        if (slot && slot->PlayerKey().empty() && slot->ObjChipInfo) {
            slot->ObjChipInfo->setActive(false);
        }
    }
}

// Flies a copy of the payer's chip box to the receiver. The payer's credit drops at once, and the
// receiver's rises only when the copy lands. A null slot stands for the house, whose box is
// UnsitHolder.
void TienLenMobileView::flyMoney(const protocol::tienlen::MoneyStreamingItem& item) {
    TienLenSlotMobileView* from = item.From == kHouse ? nullptr : slotAt(item.From);
    TienLenSlotMobileView* to = item.To == kHouse ? nullptr : slotAt(item.To);
    // Returns the parent of the Holding label, so the whole box is copied and not just its text.
    const auto holdingBox = [](TienLenSlotMobileView* slot) -> engine::GameObject* {
        if (slot == nullptr || !slot->ChipInfoBox || !slot->ChipInfoBox->Holding) {
            return nullptr;
        }
        return slot->ChipInfoBox->Holding->gameObject().parent();
    };
    const auto finish = [](TienLenSlotMobileView* slot, std::int64_t credit) {
        if (slot != nullptr) {
            slot->SetHoldCredit(credit, true);
        }
    };
    engine::GameObject* house = UnsitHolder ? &UnsitHolder->gameObject() : nullptr;
    if (from != nullptr) {
        finish(from, item.FromCurrentCredit);
    }
    engine::GameObject* source = from != nullptr ? holdingBox(from) : house;
    engine::GameObject* target = to != nullptr ? holdingBox(to) : house;
    // Without both ends, a scene and tweens there is nothing to animate, so the receiver's final
    // amount is written at once and the display still ends up right.
    if (source == nullptr || target == nullptr || scene() == nullptr || !tweens_) {
        finish(to, item.ToCurrentCredit);
        if (to == nullptr && UnsitHolder && UnsitHolder->amount) {
            UnsitHolder->amount->setText(common::MoneyHelper::ConvertMoney_3(item.ToCurrentCredit));
        }
        return;
    }
    engine::GameObject& copy = scene()->instantiate(*source, source->parent());
    copy.setActive(true);
    copy.setPosition(source->position());
    // The copy is placed at the source in world space, then moved under the target's parent with
    // that position kept. From there its local coordinates match the target's, which the moveLocal
    // call at the end relies on.
    copy.setParent(target->parent(), true);
    const std::string text = common::MoneyHelper::ConvertMoney_3(item.Credit);
    // A box copied from the house carries its own amount label; for one without it, the child
    // named "Text" is used.
    if (auto* label = copy.getComponent<MoneyStreamingInfo>(); label && label->amount) {
        label->amount->setText(text);
    } else if (engine::GameObject* child = copy.findChild("Text")) {
        if (auto* t = child->getComponent<ui::Text>()) {
            t->setText(text);
        }
    }
    const float seconds = from != nullptr && to != nullptr ? 0.5F : kTransferSeconds;
    // The callback runs after this function has returned, so it captures references that can be
    // tested and plain copies of the amounts. Capturing item or the raw slot pointers could leave
    // it with dangling ones.
    engine::Ref<engine::GameObject> flying(copy);
    engine::Ref<MoneyStreamingInfo> holder = UnsitHolder;
    const std::int64_t fromCredit = item.FromCurrentCredit;
    const std::int64_t toCredit = item.ToCurrentCredit;
    const bool toHouse = to == nullptr;
    const bool fromHouse = from == nullptr;
    engine::Ref<TienLenSlotMobileView> receiver;
    if (to != nullptr) {
        receiver = *to;
    }
    tween::Options options;
    options.onComplete = [flying, holder, receiver, fromCredit, toCredit, toHouse, fromHouse] {
        if (flying && flying->scene() != nullptr) {
            flying->scene()->destroy(*flying);
        }
        // The house total is whichever side of the transfer it was on: for seat 2 to the house it
        // is ToCurrentCredit, for the house to seat 2 it is FromCurrentCredit. Transfers between
        // two seats leave the house box alone.
        if (holder && (toHouse || fromHouse)) {
            if (holder->amount) {
                holder->amount->setText(
                    common::MoneyHelper::ConvertMoney_3(toHouse ? toCredit : fromCredit));
            }
            holder->gameObject().setActive(true);
        }
        // Empty when the house receives, and also if the slot was destroyed during the flight.
        if (receiver) {
            receiver->SetHoldCredit(toCredit, true);
        }
    };
    tween::moveLocal(*tweens_, copy, target->localPosition(), seconds, std::move(options));
}

}  // namespace quorva::games::tienlen
