// What the table flow needs of the board, the role badges and the clearing
// between hands.
#include <string>

#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "platform/engine/GameObject.h"

namespace quorva::games::texas {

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

void MobileTexasMainView::AddCardToDict(std::int32_t value, Card* card) {
    if (card != nullptr) {
        CardOnTable[value] = engine::Ref<Card>(card);
    }
}

void MobileTexasMainView::ShowAllCenterCard(const std::vector<std::int32_t>& values, bool) {
    for (std::size_t i = 0; i < values.size() && i < CenterCards.size(); ++i) {
        Card* card = CenterCards[i].get();
        if (card == nullptr || values[i] == 0 || card->CardValue != 0) {
            continue;
        }
        card->gameObject().setActive(true);
        card->FlipCardToValue(values[i]);
        AddCardToDict(values[i], card);
    }
}

void MobileTexasMainView::OpenThreeCard(const std::vector<std::int32_t>& values) {
    for (std::size_t i = 0; i < 3 && i < values.size() && i < CenterCards.size(); ++i) {
        if (Card* card = CenterCards[i].get()) {
            card->gameObject().setActive(true);
            card->FlipCardToValue(values[i]);
            AddCardToDict(values[i], card);
        }
    }
    playSound("card_flip");
}

void MobileTexasMainView::OpenCardFourth(std::int32_t value) {
    if (CenterCards.size() > 3 && CenterCards[3]) {
        CenterCards[3]->gameObject().setActive(true);
        CenterCards[3]->FlipCardToValue(value);
        AddCardToDict(value, CenterCards[3].get());
    }
    playSound("card_flip");
}

void MobileTexasMainView::OpenCardFifth(std::int32_t value) {
    if (CenterCards.size() > 4 && CenterCards[4]) {
        CenterCards[4]->gameObject().setActive(true);
        CenterCards[4]->FlipCardToValue(value);
        AddCardToDict(value, CenterCards[4].get());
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
    CardOnTable.clear();
}

void MobileTexasMainView::HideHighLightCard() {
    for (const auto& mark : HighLightCard) {
        if (mark) {
            mark->setActive(false);
        }
    }
}

}  // namespace quorva::games::texas
