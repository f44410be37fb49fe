// What the table flow needs of the board, the role badges and the clearing
// between hands.
#include <string>

#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "platform/engine/GameObject.h"

namespace quorva::games::texas {

// A seat has one RoleImage, so a later role on the same seat replaces an earlier one: when dealer
// and small blind share a seat, StartGameThread sets the small blind last and that badge stays.
// Other seats are not touched, so badges of the last hand stay visible until ResetRole hides them.
void MobileTexasMainView::setRole(std::int32_t pos, const ui::SpritePtr& sprite) {
    auto* s = seat(pos);
    if (s == nullptr || !s->RoleImage) {
        return;
    }
    s->RoleImage->setSprite(sprite);
    s->RoleImage->gameObject().setActive(true);
}

void MobileTexasMainView::ResetRole() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view && view->RoleImage) {
            view->RoleImage->gameObject().setActive(false);
        }
    }
}

void MobileTexasMainView::SetRoleDealer(std::int32_t pos) {
    setRole(pos, RoleDealer);
}

void MobileTexasMainView::SetRoleBigBlind(std::int32_t pos) {
    setRole(pos, RoleBigBlind);
}

void MobileTexasMainView::SetRoleSmallBlind(std::int32_t pos) {
    setRole(pos, RoleSmallBlind);
}

void MobileTexasMainView::ResetPlayer() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->BlurAvatar(false);
            view->HideBigCard();
            view->HideMiniCard();
            view->HideWinInfo();
        }
    }
    // The reset reaches the model too. foldedOrAllIn reads this status, so a fold kept from the
    // last hand would cover the own buttons in the next one.
    if (const auto& players = managerPlayerModel.get()) {
        for (const auto& [key, p] : players->DicPlayers()) {
            p->StatusPlayer(0);
        }
    }
    ResetActionAllPlayer();
    if (auto* text = TxtMoneyOnTable.get()) {
        text->setText("0");
    }
}

void MobileTexasMainView::ResetActionAllPlayer() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->UpdatePlayerByState(-1);
        }
    }
}

void MobileTexasMainView::ResetStayGift() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view && view->GiftEffecObj) {
            view->GiftEffecObj->ClearAllGift();
        }
    }
}

// CardOnTable is keyed by card value, so a second card with the same value replaces the first. A
// null card leaves the current entry as it was.
void MobileTexasMainView::AddCardToDict(std::int32_t value, Card* card) {
    if (card != nullptr) {
        CardOnTable[value] = engine::Ref<Card>(card);
    }
}

// Flips whatever value it is given, even 0 or a card that is already open; callers that may repeat
// a card test for that first. An index past CenterCards is ignored.
void MobileTexasMainView::flipBoardCard(std::size_t index, std::int32_t value) {
    if (index >= CenterCards.size() || !CenterCards[index]) {
        return;
    }
    Card* card = CenterCards[index].get();
    card->gameObject().setActive(true);
    card->FlipCardToValue(value);
    AddCardToDict(value, card);
}

void MobileTexasMainView::ShowAllCenterCard(const std::vector<std::int32_t>& values,
                                            bool isEffect) {
    if (isEffect) {
        // Stopping the named routine first keeps two reveals from walking the board at once.
        stopRoutines("ShowAllCenterCardThread");
        startRoutine("ShowAllCenterCardThread", ShowAllCenterCardThread(values));
        return;
    }
    // A value of 0 means no card yet and CardValue 0 means not opened, so with values {12, 25, 7,
    // 0, 0} on a fresh board the first three places open and a repeated call changes nothing.
    for (std::size_t i = 0; i < values.size() && i < CenterCards.size(); ++i) {
        if (values[i] != 0 && CenterCards[i] && CenterCards[i]->CardValue == 0) {
            flipBoardCard(i, values[i]);
        }
    }
}

// Takes the values by copy, because the routine goes on after the caller's vector may be gone.
engine::Routine MobileTexasMainView::ShowAllCenterCardThread(std::vector<std::int32_t> values) {
    for (std::size_t i = 0; i < values.size() && i < CenterCards.size(); ++i) {
        if (values[i] == 0 || !CenterCards[i] || CenterCards[i]->CardValue != 0) {
            continue;
        }
        flipBoardCard(i, values[i]);
        // The wait follows a flip and not a skipped place: with three cards open, the fourth flips
        // at once and the fifth a second later.
        co_await engine::waitSeconds(1.0F);
    }
}

void MobileTexasMainView::OpenThreeCard(const std::vector<std::int32_t>& values) {
    for (std::size_t i = 0; i < 3 && i < values.size(); ++i) {
        flipBoardCard(i, values[i]);
    }
    playSound("card_flip");
}

void MobileTexasMainView::OpenCardFourth(std::int32_t value) {
    flipBoardCard(3, value);
    playSound("card_flip");
}

void MobileTexasMainView::OpenCardFifth(std::int32_t value) {
    flipBoardCard(4, value);
    playSound("card_flip");
}

void MobileTexasMainView::OpenFiveCard(const std::vector<std::int32_t>& values) {
    // Cards opened on earlier streets are passed over, so this can finish a board that is partly
    // open.
    for (std::size_t i = 0; i < 5 && i < values.size() && i < CenterCards.size(); ++i) {
        if (values[i] != 0 && CenterCards[i] && CenterCards[i]->CardValue == 0) {
            flipBoardCard(i, values[i]);
        }
    }
    playSound("card_flip");
}

void MobileTexasMainView::HideAllCenterCard() {
    for (const auto& card : CenterCards) {
        if (card) {
            card->ResetCard();
            card->HideCard();
        }
    }
}

void MobileTexasMainView::ClearCardOnTable() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->HideMiniCard();
            view->HideBigCard();
        }
    }
    HideAllCenterCard();
    // The same Card objects show new values in the next hand; entries left here would lead from an
    // old value to a card that now shows another.
    CardOnTable.clear();
    ShowRankCard(-1);
}

void MobileTexasMainView::HideHighLightCard() {
    for (const auto& mark : HighLightCard) {
        if (mark) {
            mark->setActive(false);
        }
    }
}

}  // namespace quorva::games::texas
