/*
 * Applies one step of the game: first the player who just moved, then the player whose turn it is,
 * then the bet info. Apply swaps in the matching seat records, while play stores the last cards,
 * files away the earlier play and takes the own user's played cards out of the hand. The step
 * event goes last, when the models hold the new turn.
 */
#include "games/tienlen/handlers/events/TienLenStepInfoEventHandler.h"

#include <algorithm>

#include "games/tienlen/TienLenEvent.h"
#include "games/tienlen/rules/BeatRule.h"
#include "games/tienlen/rules/CardIdReader.h"

namespace quorva::games::tienlen {
namespace {
constexpr std::string_view kName = "TienLenStepInfoEventHandler";
}

void TienLenStepInfoEventHandler::Apply(const protocol::Event& pushed) {
    log::info(std::string(kName));
    const auto step = payload<protocol::tienlen::TienLenStepInfo>(pushed, kName);
    if (!step) {
        return;
    }
    if (const auto& prev = step->PrevPlayer) {
        const bool hot = prev->PlayingCards ? play(*prev) : false;
        for (std::int32_t i = 0; i < protocol::tienlen::kSeatCount; ++i) {
            const auto seat = gameModel->GetPlayer(i);
            if (!seat->PlayerItem()) {
                continue;
            }
            if (seat->PlayerItem()->UserKey == prev->UserKey) {
                seat->PlayerItem(std::make_shared<protocol::tienlen::PlayerItem>(*prev));
            }
            // A hot group marks each occupied seat, not just the one that played it. The flag is
            // set after the record swap above, which would otherwise overwrite it.
            if (hot) {
                seat->PlayerItem()->isOnLineByHotCard = true;
            }
        }
    } else if (step->CurrentPlayer) {
        // A step with a current player but no previous one empties the list of earlier plays.
        betInfoModel->MovedCards({});
    }
    if (const auto& current = step->CurrentPlayer) {
        for (std::int32_t i = 0; i < protocol::tienlen::kSeatCount; ++i) {
            const auto seat = gameModel->GetPlayer(i);
            if (seat->PlayerItem() && seat->PlayerItem()->UserKey == current->UserKey) {
                seat->PlayerItem(std::make_shared<protocol::tienlen::PlayerItem>(*current));
                break;
            }
        }
        if (auto status = gameModel->Status()) {
            status->CurrentPlaying = current->UserKey;
        }
    }
    betInfoModel->CurrentBetInfo(*step);
    dispatcher().dispatch(TienLenEvent::Events::TIENLEN_STEP_INFO, *step);
}

bool TienLenStepInfoEventHandler::play(const protocol::tienlen::PlayerItem& prev) {
    gameModel->PrevPlayerKey(prev.UserKey.value_or(""));
    gameModel->SetLastestCards(prev.PlayingCards);
    // The cards on show join the earlier plays before the new ones replace them below: with A
    // shown and B played, MovedCards gains A and CurrentCards becomes B.
    auto moved = betInfoModel->MovedCards();
    moved.push_back(betInfoModel->CurrentCards());
    betInfoModel->MovedCards(std::move(moved));
    CardList cards = CardsFromIds(prev.PlayingCards, "TienLenStepInfo");
    bool hot = false;
    if (!cards.empty()) {
        const auto group = GroupCard::Make(cards);
        if (group.group) {
            hot = IsHotGroup(*group.group);
        } else {
            log::warning(std::string(kName) + ":: a group the rules refuse (" +
                         std::string(group.refusal) + "), taken as not hot");
        }
    }
    if (mainUserModel->IsMe(prev.UserKey.value_or(""))) {
        auto hand = cardModel->PrivateCards();
        // Cards are matched by id: with 5, 9 and 12 in hand and 9 played, 5 and 12 stay.
        std::erase_if(hand, [&](const TienLenCard& card) {
            return std::any_of(cards.begin(), cards.end(),
                               [&](const TienLenCard& played) { return played.id == card.id; });
        });
        cardModel->PrivateCards(std::move(hand));
    }
    // The move has to wait until here, because the lambda above still reads cards by reference.
    betInfoModel->CurrentCards(std::move(cards));
    return hot;
}

}  // namespace quorva::games::tienlen
