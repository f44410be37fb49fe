/*
 * Builds the table's card objects, wires its controls and keeps the player's hand laid out.
 * onCreate connects buttons and toggles to view events or to the view's own methods, and the model
 * setters pass shared models on to the slots. CreateOwnCards turns the model's private cards into
 * objects kept in both Cards and _cardsInHands. The two sorts reorder only Cards and leave it to
 * ReArrangeCard to apply that order on screen. Cards runs opposite to the row: its last entry is
 * the holder's first child.
 */
#include "games/tienlen/views/mobile/TienLenMobileView.h"

#include <algorithm>

#include "common/format/CardHelper.h"
#include "games/tienlen/rules/Stack.h"
#include "games/tienlen/views/objects/BlurCanvasEffect.h"
#include "games/tienlen/views/objects/MovableObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {
namespace {

using Search = std::optional<GroupCard> (*)(std::span<const CardRef>, const GroupCard*);

// The group sort's order of kinds.
constexpr Search kGroupOrder[] = {&Stack::GetDoubleStraight, &Stack::GetFourOfAKind,
                                  &Stack::GetStraight,       &Stack::GetTriple,
                                  &Stack::GetDouble,         &Stack::GetSingle};

// Card id 0 leaves the prefab's own picture in place. For another id without a picture, a warning
// is logged and the image's sprite is set to null.
void setFace(engine::GameObject& card, std::int32_t cardId) {
    if (cardId == 0) {
        return;
    }
    auto* image = card.getComponent<ui::Image>();
    const common::CardHelper* helper = common::CardHelper::Api();
    ui::SpritePtr face = helper ? helper->ConvertIntToCard(cardId) : nullptr;
    if (!face) {
        log::warning("TienLenMobileView:: no picture for card " + std::to_string(cardId));
    }
    if (image) {
        image->setSprite(std::move(face));
    }
}

}  // namespace

void TienLenMobileView::onCreate() {
    if (HandCardHolder && !HandCardLayout) {
        HandCardLayout = HandCardHolder->getComponent<ui::HorizontalLayoutGroup>();
    }
    // A generator supplied beforehand is kept, which allows a chosen one to be used.
    if (!random) {
        random = std::make_shared<engine::Random>();
    }
    tweens_ = std::make_shared<tween::Tweener>();
    wireControls();
    // These start disabled and wait for the table's state to enable them.
    for (const auto& button : {AddBalanceButton, SkipMoveButton, MoveButton, SortCardButton}) {
        if (button) {
            button->setInteractable(false);
        }
    }
    if (ObjYourTurn) {
        ObjYourTurn->setActive(false);
    }
    for (const auto& slot : Slots) {
        if (slot && slot->ObjPlayed) {
            slot->ObjPlayed->setActive(false);
        }
    }
}

void TienLenMobileView::wireControls() {
    const auto raiseOn = [this](const engine::Ref<ui::Button>& button, const ioc::Key<>& key) {
        if (button) {
            button->setNavigation(ui::NavigationMode::None);
            // The handler keeps a reference to the key, not a copy, so a key passed here must live
            // as long as the button; the ones used below are static members of the view.
            button->onClick.add([this, &key] {
                playClick();
                viewDispatcher().dispatch(key);
            });
        }
    };
    raiseOn(UnSitButton, UNSIT_CLICKED);
    raiseOn(AddBalanceButton, ADD_BALANCE_CLICKED);
    raiseOn(DistractBalanceButton, DISTRACT_BALANCE_CLICKED);
    raiseOn(PlayButton, START_GAME_CLICKED);
    // These three call methods of the view instead of raising an event straight away.
    if (SortCardButton) {
        SortCardButton->onClick.add([this] { SortCardClicked(); });
    }
    if (MoveButton) {
        MoveButton->onClick.add([this] { MoveCardClicked(); });
    }
    if (SkipMoveButton) {
        SkipMoveButton->onClick.add([this] { SkipMoveClicked(); });
    }
    const auto toggleOn = [this](const engine::Ref<ui::Toggle>& toggle, const ioc::Key<bool>& key) {
        if (toggle) {
            toggle->setNavigation(ui::NavigationMode::None);
            toggle->onValueChanged.add([this, &key](bool isOn) {
                playClick();
                viewDispatcher().dispatch(key, isOn);
            });
        }
    };
    for (const auto& button : {SortCardButton, MoveButton, SkipMoveButton}) {
        if (button) {
            button->setNavigation(ui::NavigationMode::None);
        }
    }
    toggleOn(AutoMove, AUTO_MOVE_CHANGED);
    toggleOn(AutoSkip, AUTO_SKIP_CHANGED);
    for (std::size_t s = 0; s < Slots.size(); ++s) {
        if (Slots[s] && Slots[s]->AvatarZone) {
            Slots[s]->AvatarZone->setNavigation(ui::NavigationMode::None);
            // The number sent is the slot's position on screen; the mediator converts it to the
            // table's seat number.
            Slots[s]->AvatarZone->onClick.add([this, s] {
                playClick();
                viewDispatcher().dispatch(SLOT_CLICKED, static_cast<std::int32_t>(s));
            });
        }
    }
}

void TienLenMobileView::GameModel(std::shared_ptr<ITienLenGameModel> model) {
    gameModel_ = model;
    for (auto& slot : Slots) {
        if (slot) {
            slot->gameModel = model;
        }
    }
}

void TienLenMobileView::MainUserModel(std::shared_ptr<common::IMainUserModel> model) {
    mainUserModel_ = model;
    for (auto& slot : Slots) {
        if (slot) {
            slot->mainUserModel = model;
        }
    }
}

// A null model leaves the slots with the one they have, unlike the two setters above, which pass
// null on.
void TienLenMobileView::AssetBundleModel(std::shared_ptr<common::IAssetBundleModel> model) {
    for (auto& slot : Slots) {
        if (slot && model) {
            slot->assetBundleModel = model;
        }
    }
}

void TienLenMobileView::UserListModel(std::shared_ptr<common::IRoomUserListModel> model) {
    for (auto& slot : Slots) {
        if (slot && model) {
            slot->UserListModel = model;
        }
    }
}

std::string TienLenMobileView::myKey() const {
    if (!mainUserModel_ || !mainUserModel_->UserItem()) {
        return {};
    }
    return mainUserModel_->UserItem()->UserKey.value_or("");
}

// Compares the player's key with the four seats. An unknown user or a missing model counts as
// having no seat.
bool TienLenMobileView::hasSeat() const {
    const std::string me = myKey();
    if (me.empty() || !gameModel_) {
        return false;
    }
    for (std::int32_t i = 0; i < 4; ++i) {
        const PlayerModelPtr seat = gameModel_->GetPlayer(i);
        if (seat && seat->PlayerItem() && seat->PlayerItem()->UserKey.value_or("") == me) {
            return true;
        }
    }
    return false;
}

// Returns a pointer the slot list still owns, or null. An empty key is refused, as it could match
// a slot that shows nobody.
TienLenSlotMobileView* TienLenMobileView::slotOf(const std::string& userKey) const {
    for (const auto& slot : Slots) {
        if (slot && !userKey.empty() && slot->PlayerKey() == userKey) {
            return slot.get();
        }
    }
    return nullptr;
}

void TienLenMobileView::playClick() {
    if (soundModel) {
        soundModel->Play("click", false, 0);
    }
}

// Removes the object at once, not at the end of the frame, so old cards no longer take part in the
// next layout. An object outside a scene is left alone.
void TienLenMobileView::destroyNow(engine::GameObject& object) {
    if (object.scene() != nullptr) {
        object.scene()->destroyImmediate(object);
    }
}

// Makes a table card without a parent, so the caller has to place it. Returns null if there is no
// prefab or scene.
engine::GameObject* TienLenMobileView::CreateCard(std::int32_t cardId, std::int32_t slotIndex) {
    engine::GameObject* source = NormalCardPrefab();
    if (source == nullptr || scene() == nullptr) {
        return nullptr;
    }
    engine::GameObject& card = scene()->instantiate(*source);
    auto& rect = ui::RectTransform::of(card);
    // Both anchors sit at the centre, so the size delta is the card's full size and can be copied
    // from the prefab.
    rect.setAnchorMin({0.5F, 0.5F});
    rect.setAnchorMax({0.5F, 0.5F});
    rect.setSizeDelta(ui::RectTransform::of(*source).size());
    setFace(card, cardId);
    card.setLocalScale(engine::Vector3::one());
    card.getOrAddComponent<BlurCanvasEffect>();
    card.getOrAddComponent<MovableObject>();
    card.setLocalPosition(engine::Vector3::zero());
    card.setName("card_" + std::to_string(cardId) + "_slot_" + std::to_string(slotIndex));
    card.setActive(true);
    return &card;
}

// Makes a hand card directly under HandCardHolder, keeping the prefab's anchors and size, and
// names it for slot 0.
engine::GameObject* TienLenMobileView::CreateBigCard(std::int32_t cardId) {
    engine::GameObject* source = BigCardPrefab();
    if (source == nullptr || scene() == nullptr || !HandCardHolder) {
        return nullptr;
    }
    engine::GameObject& card = scene()->instantiate(*source, HandCardHolder.get());
    setFace(card, cardId);
    card.getOrAddComponent<BlurCanvasEffect>();
    card.getOrAddComponent<MovableObject>();
    card.setName("card_" + std::to_string(cardId) + "_slot_0");
    card.setActive(true);
    return &card;
}

// Rebuilds the hand from scratch: old objects are destroyed, the private cards sorted, one object
// made for each, and the row laid out. A player without a seat or cards keeps what is on screen.
void TienLenMobileView::CreateOwnCards() {
    std::string ranks;
    if (cardModel) {
        for (const TienLenCard& card : cardModel->PrivateCards()) {
            ranks += (ranks.empty() ? "" : " ") + std::to_string(card.index);
        }
    }
    log::error(ranks);
    if (!hasSeat() || !cardModel || cardModel->PrivateCards().empty() || !HandCardHolder) {
        return;
    }
    const std::string me = myKey();
    for (auto& [id, object] : _cardsInHands[me]) {
        if (object) {
            destroyNow(*object);
        }
    }
    Cards.clear();
    _cardsInHands[me] = {};
    auto& hand = _cardsInHands[me];

    CardList cards = cardModel->PrivateCards();
    // Highest id first, because each card is then placed in front of the ones before it. Ids 5,
    // 12, 9 are created as 12, 9, 5 and end up in the row as 5, 9, 12.
    std::sort(cards.begin(), cards.end(),
              [](const TienLenCard& a, const TienLenCard& b) { return a.id > b.id; });
    cardModel->PrivateCards(cards);

    const float width = ui::RectTransform::of(*HandCardHolder).width();
    for (const TienLenCard& card : cards) {
        engine::GameObject* object = CreateBigCard(card.id);
        if (object == nullptr) {
            // A card whose object could not be made is left out, so Cards may be shorter than the
            // model's list.
            continue;
        }
        object->setParent(HandCardHolder.get(), false);
        object->setLocalPosition(engine::Vector3::zero());
        object->setLocalScale(engine::Vector3::one());
        object->setActive(true);
        // The width is divided by a full hand, not by the present count, so cards keep the same
        // width as the hand shrinks.
        object->getOrAddComponent<ui::LayoutElement>().preferredWidth =
            (width + kHandWidthExtra) / static_cast<float>(kFullHand);
        if (auto* button = object->getComponent<ui::Button>()) {
            button->onClick.add([this] { playClick(); });
        }
        auto& view = object->addComponent<TienLenCardView>();
        view.cardModel = cardModel;
        view.CardValue = &card;
        view.IsForceSelected = card.id == cardModel->ForceCardId();
        Cards.emplace_back(view);
        hand[card.id] = engine::Ref<engine::GameObject>(object);
        object->setAsFirstSibling();
    }
    ForceLayoutHandCard(Cards.size());
    // Forced cards are popped after the layout, since a rebuild would put them back in line.
    for (auto& view : Cards) {
        if (view->IsForceSelected) {
            view->IsSelected = true;
            view->Pop();
        }
    }
    log::info("CreateOwnCards");
}

// Lays the row out once and then switches the layout group off, so that it does not undo later
// moves of single cards.
void TienLenMobileView::ForceLayoutHandCard(std::size_t cardCount) {
    if (!HandCardLayout || !HandCardHolder) {
        return;
    }
    HandCardLayout->setEnabled(true);
    // Spacing grows in proportion to the count: a full hand gets kFullHandSpacing, and half a hand
    // gets half of it. The casts come before the division, which would otherwise be done in
    // integers.
    HandCardLayout->settings.spacing =
        static_cast<float>(cardCount) / static_cast<float>(kFullHand) * kFullHandSpacing;
    ui::rebuildLayout(*HandCardHolder);
    HandCardLayout->setEnabled(false);
}

// Applies the order of Cards to the screen and resets the selection. Forced cards stay selected
// and are popped again; the others are also taken out of the model's selection, so a Move sent
// after sorting cannot include a card that looks unselected.
void TienLenMobileView::ReArrangeCard(float) {
    // Views destroyed since the last arrangement are dropped first, as the loops below use each
    // entry without a test.
    std::erase_if(Cards, [](const engine::Ref<TienLenCardView>& view) { return !view; });
    for (auto& view : Cards) {
        view->gameObject().setAsFirstSibling();
    }
    ForceLayoutHandCard(Cards.size());
    for (auto& view : Cards) {
        view->IsSelected = false;
        if (view->IsForceSelected) {
            view->IsSelected = true;
            view->Pop();
        } else if (cardModel && view->CardValue) {
            RemoveSelected(*cardModel, *view->CardValue);
        }
    }
}

void TienLenMobileView::SortCardClicked() {
    playClick();
    // The old value picks the sort: a hand now ordered by value is grouped next, and the following
    // tap goes back to value.
    const bool byGroup = _sortByValue;
    _sortByValue = !_sortByValue;
    if (byGroup) {
        SortCardByGroup();
    } else {
        SortCardByValue();
    }
}

// Puts the highest card first in Cards, so the lowest comes first in the row.
void TienLenMobileView::SortCardByValue() {
    std::sort(Cards.begin(), Cards.end(),
              [](const auto& a, const auto& b) { return a && b && a->CompareTo(*b) > 0; });
    ReArrangeCard();
}

// Takes groups out of the hand kind by kind in the order of kGroupOrder, then matches the
// resulting cards back to their views by id.
void TienLenMobileView::SortCardByGroup() {
    CardList rest;
    for (const auto& view : Cards) {
        if (view && view->CardValue) {
            rest.emplace_back(*view->CardValue);
        }
    }
    CardList ordered;
    for (Search search : kGroupOrder) {
        // Repeats one kind until no more are found. Each card taken is erased from rest, which
        // keeps it out of later groups and lets the loop end.
        while (auto group = search(rest, nullptr)) {
            for (const TienLenCard& card : group->Cards()) {
                ordered.emplace_back(card);
                std::erase_if(rest, [&](const TienLenCard& c) { return c.id == card.id; });
            }
        }
    }
    std::vector<engine::Ref<TienLenCardView>> sorted;
    for (const TienLenCard& card : ordered) {
        const auto found = std::find_if(Cards.begin(), Cards.end(), [&](const auto& view) {
            return view && view->CardValue && view->CardValue->id == card.id;
        });
        if (found != Cards.end()) {
            sorted.push_back(*found);
        }
    }
    // ReArrangeCard puts the last entry first, so the list is turned round to make the groups
    // found first lead the row.
    std::reverse(sorted.begin(), sorted.end());
    Cards = std::move(sorted);
    ReArrangeCard();
}

}  // namespace quorva::games::tienlen
