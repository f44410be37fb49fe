/*
 * Merges received bonus cards into a held list and answers lookups by scanning it from the front.
 * UpdateList finds each card's place through FindByIndex, so an Index occurs once in the list and
 * a card sent twice ends with its later values. Lookups return the shared card objects themselves,
 * so a caller that keeps one also sees later updates and resets.
 */
#include "games/slots/models/SlotBonusCardModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::slots {

void SlotBonusCardModel::UpdateList(const std::vector<protocol::slots::BonusCardItem>& cards) {
    for (const auto& card : cards) {
        if (const auto held = FindByIndex(card.Index)) {
            *held = card;
        } else {
            cards_.push_back(std::make_shared<protocol::slots::BonusCardItem>(card));
        }
    }
    // Sent once after the whole batch is merged, so a listener that reads the list finds no
    // half-applied update.
    announce(UPDATE);
}

BonusCard SlotBonusCardModel::FindNewest() const {
    for (const auto& card : cards_) {
        if (card->IsNewest) {
            return card;
        }
    }
    return nullptr;
}

std::vector<BonusCard> SlotBonusCardModel::FindMatch() const {
    std::vector<BonusCard> matches;
    for (const auto& card : cards_) {
        if (card->IsMatch) {
            matches.push_back(card);
        }
    }
    return matches;
}

BonusCard SlotBonusCardModel::FindByIndex(int index) const {
    for (const auto& card : cards_) {
        if (card->Index == index) {
            return card;
        }
    }
    return nullptr;
}

void SlotBonusCardModel::Reset() {
    // The entries and their Index stay, so the next UpdateList overwrites these same objects
    // instead of appending new ones.
    for (const auto& card : cards_) {
        card->Value = 0;
        card->IsOpen = false;
        card->URL = std::string();
    }
}

void SlotBonusCardModel::Print() const {
    for (const auto& c : cards_) {
        log::info("SlotBonusCardModel:: Index " + std::to_string(c->Index) + " Value " +
                  std::to_string(c->Value) + " IsMatch " + std::to_string(c->IsMatch) + " IsOpen " +
                  std::to_string(c->IsOpen) + " IsNewest " + std::to_string(c->IsNewest) + " URL " +
                  c->URL.value_or(""));
    }
}

}  // namespace quorva::games::slots
