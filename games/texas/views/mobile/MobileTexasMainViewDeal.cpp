// The start of a hand: re-seating around the own seat, roles and blinds, the
// deal from the dealer, and the shown hole cards.
#include <algorithm>
#include <string>
#include <vector>

#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::games::texas {
namespace {

constexpr float kFirstWait = 0.5F;
// Must outlast DealCardThread. For n seats the last card leaves after (2n - 1) * 0.1 s and flies
// 0.3 s: with 2 seats that is 0.6 s, equal to the wait, and with 6 seats 1.4 s against 1.8 s.
// Changing the gap or the flight means checking this value again.
constexpr float kDealWaitPerSeat = 0.3F;
constexpr float kShowWait = 0.4F;
constexpr float kDealFlight = 0.3F;
constexpr float kDealGap = 0.1F;
constexpr float kRollSeconds = 0.4F;

engine::Vector3 worldOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->position() : engine::Vector3{};
}

}  // namespace

void MobileTexasMainView::onCreate() {
    tweens_ = std::make_shared<tween::Tweener>();
}

// Advances the tweens that RollPosition adds; without this step the seats would stay where the
// roll put them at its start.
void MobileTexasMainView::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweens_.get()) {
        tweens_->update(s->clock().deltaTime());
    }
}

void MobileTexasMainView::EventStartGame() {
    startRoutine(StartGameThread());
}

// Runs the opening of a hand in timed stages: re-seat so the own player is at client seat 0, place
// badges and bets, deal, then swap the dealt cards for the resting view. It waits by time and not
// for the deal routine itself, so the wait constants have to match the deal.
engine::Routine MobileTexasMainView::StartGameThread() {
    auto* players = managerPlayerModel.get();
    auto* table = tableModel.get();
    if (players == nullptr || table == nullptr) {
        co_return;
    }
    const auto own = me();
    if (own) {
        HideBtnStandUp();
        if (own->IsOnGame()) {
            if (const std::int32_t fromPos = own->PosOnClient(); fromPos != 0) {
                AllStandUp();
                // The offset must be set before the loop, since GetPosOnClient turns server seats
                // into client seats with it. PlayerSitDown then fills the views for the new seats,
                // and the roll comes last because it moves views that already show their new
                // players.
                players->DifPosServer(own->PosOnServer());
                for (const auto& [key, p] : players->DicPlayers()) {
                    p->PosOnClient(players->GetPosOnClient(p->PosOnServer()));
                    PlayerSitDown(p->Username(), p->AvatarKey(), p->GenderKey(), p->PosOnClient());
                }
                RollPosition(fromPos);
            }
            UpdateMoneyOnTable(own->TotalMoneyOnTable());
            table->Balance(own->Credit());
        }
    }
    // The indexes are read as server seats and overwritten with client seats, so this conversion
    // may run just once per set of server values; a second pass would shift the badges and the
    // start of the deal.
    table->DealerIndex(players->GetPosOnClient(table->DealerIndex()));
    table->BigBlindIndex(players->GetPosOnClient(table->BigBlindIndex()));
    table->SmallBlindIndex(players->GetPosOnClient(table->SmallBlindIndex()));
    SetRoleDealer(table->DealerIndex());
    SetRoleBigBlind(table->BigBlindIndex());
    SetRoleSmallBlind(table->SmallBlindIndex());
    for (const auto& [key, p] : players->DicPlayers()) {
        if (p->CurrentBet() != 0 && ChipView) {
            ChipView->BetOrRaise(p->PosOnClient(), p->CurrentBet(), p->CurrentBet());
        }
        // Also replaces the 0 that PlayerSitDown shows as money after a re-seating.
        if (auto* s = seat(p->PosOnClient())) {
            s->UpdatePlayerMoney(p->Credit());
        }
        if (isMe(p)) {
            UpdateBalance(p->Credit());
        }
    }
    co_await engine::waitSeconds(kFirstWait);

    std::vector<std::int32_t> indexPlaying;
    for (const auto& [key, p] : players->DicPlayers()) {
        if (p->IsOnGame()) {
            indexPlaying.push_back(p->PosOnClient());
        }
    }
    // DealOrder rotates this list, so it has to be in seat order first; the order of DicPlayers
    // need not follow the seats.
    std::sort(indexPlaying.begin(), indexPlaying.end());
    DealCard(table->SmallBlindIndex(), indexPlaying);
    co_await engine::waitSeconds(kDealWaitPerSeat * static_cast<float>(indexPlaying.size()));

    // Clears the dealt mini cards at every seat before the loop below decides who shows what:
    // blurred avatar for those not in the hand, mini cards for opponents, open cards for the own
    // player.
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->HideMiniCard();
        }
    }
    for (const auto& [key, p] : players->DicPlayers()) {
        auto* s = seat(p->PosOnClient());
        if (s == nullptr) {
            continue;
        }
        if (!p->IsOnGame()) {
            s->BlurAvatar(true);
        } else if (!isMe(p)) {
            s->ShowMiniCard();
        } else {
            showHoleCards(*s, p->Cards());
            table->Balance(p->Credit());
        }
    }
    co_await engine::waitSeconds(kShowWait);

    // Players may have left during the waits, so cards at seats without a player are hidden again.
    // Seat 0 is the own seat and may hold big cards as well.
    for (std::int32_t pos = 0; pos < kSeats; ++pos) {
        if (players->GetPlayerByPos(pos)) {
            continue;
        }
        if (auto* s = seat(pos)) {
            s->HideMiniCard();
            if (pos == 0) {
                s->HideBigCard();
            }
        }
    }
    // Looked up again rather than reusing own, because the own player may have changed during the
    // waits.
    if (const auto after = me()) {
        ShowBtnStandUp();
        if (after->IsOnGame() && CoverBtnAction) {
            CoverBtnAction->setActive(false);
        }
    }
}

// Rotates the seats so that the deal starts at fromPos and wraps around: {0, 2, 5, 7} from 5 gives
// {5, 7, 0, 2}. If fromPos is not dealt in, the list is returned as it came, starting at its first
// seat.
std::vector<std::int32_t> MobileTexasMainView::DealOrder(
    const std::vector<std::int32_t>& indexPlaying, std::int32_t fromPos) {
    const auto at = std::find(indexPlaying.begin(), indexPlaying.end(), fromPos);
    if (at == indexPlaying.end()) {
        if (!indexPlaying.empty()) {
            log::warning("MobileTexasMainView:: the small blind's seat " + std::to_string(fromPos) +
                         " is not dealt in; the deal starts at seat " +
                         std::to_string(indexPlaying.front()));
        }
        return indexPlaying;
    }
    std::vector<std::int32_t> order(at, indexPlaying.end());
    order.insert(order.end(), indexPlaying.begin(), at);
    return order;
}

void MobileTexasMainView::DealCard(std::int32_t fromPos, std::vector<std::int32_t> indexPlaying) {
    // A deal still running is stopped, so two deals cannot send cards at the same time.
    stopRoutines("DealCardThread");
    startRoutine("DealCardThread", DealCardThread(DealOrder(indexPlaying, fromPos)));
}

engine::Routine MobileTexasMainView::DealCardThread(std::vector<std::int32_t> order) {
    playDealer("chiabai", false);
    // Two rounds, one card per seat in each. The gap is waited even for a missing seat, which
    // keeps the length of the deal tied to the number of seats in the order.
    for (std::int32_t card = 0; card < 2; ++card) {
        for (const std::int32_t pos : order) {
            if (auto* s = seat(pos)) {
                s->DealCard(card, kDealFlight, worldOf(AnchorStartDealCardObj));
            }
            co_await engine::waitSeconds(kDealGap);
        }
    }
    playDealer("Idle_1", true);
}

void MobileTexasMainView::playDealer(const char* animation, bool initialize) {
    auto* dealer = DealerSkeleton.get();
    auto* skeleton = dealer ? dealer->getComponent<anim::SkeletonGraphic>() : nullptr;
    if (skeleton == nullptr) {
        return;
    }
    if (initialize) {
        skeleton->initialize(true);
    }
    // Tested after initialize, since that call can change whether the skeleton is usable.
    if (skeleton->valid()) {
        skeleton->setAnimation(0, animation, true);
    }
}

// Lists the places that seat i passes on its way home, ending at i, by the shorter way round. With
// nine seats and i = 0, fromPos 7 starts at place 7 and gives {8, 0}, while fromPos 3 starts at
// place 3 and gives {2, 1, 0}. Out-of-range or zero fromPos gives an empty path.
std::vector<std::int32_t> MobileTexasMainView::RollPath(std::int32_t fromPos, std::int32_t i) {
    std::vector<std::int32_t> path;
    if (fromPos <= 0 || fromPos >= kSeats) {
        return path;
    }
    const std::int32_t target = (fromPos + i) % kSeats;
    if (fromPos >= 5) {
        const std::int32_t steps = (kSeats - fromPos) % kSeats;
        for (std::int32_t j = 0; j < steps; ++j) {
            path.push_back((target + 1 + j) % kSeats);
        }
    } else {
        for (std::int32_t j = 0; j < fromPos; ++j) {
            // With nine seats, adding 8 is one step back without going negative before the modulo.
            path.push_back((target + 8 - j) % kSeats);
        }
    }
    return path;
}

void MobileTexasMainView::RollPosition(std::int32_t fromPos) {
    if (fromPos <= 0 || fromPos >= kSeats || ListPlayerObj.size() < kSeats || !tweens_.get()) {
        return;
    }
    // All places are saved before the first seat moves, as the paths of later seats use places
    // that earlier seats have already left. A null entry still takes a slot, so indexes stay equal
    // to seat numbers.
    savePos.clear();
    for (const auto& s : ListPlayerObj) {
        savePos.push_back(s ? s->gameObject().localPosition() : engine::Vector3{});
    }
    for (std::int32_t i = 0; i < kSeats; ++i) {
        auto* s = seat(i);
        if (s == nullptr) {
            continue;
        }
        std::vector<engine::Vector3> points;
        for (const std::int32_t k : RollPath(fromPos, i)) {
            points.push_back(savePos[static_cast<std::size_t>(k)]);
        }
        auto& object = s->gameObject();
        // The view jumps to where its new player was drawn before the re-seating and glides back
        // from there. With fromPos 3, seat 0 starts at the old place of seat 3, so the own player
        // seems to move to the front.
        object.setLocalPosition(savePos[static_cast<std::size_t>((fromPos + i) % kSeats)]);
        tween::moveLocalPath(*tweens_, object, std::move(points), kRollSeconds);
    }
}

void MobileTexasMainView::PlayerSitDown(const std::string& name, const std::string& avatarKey,
                                        const std::string& genderKey, std::int32_t posOnClient) {
    if (auto* s = seat(posOnClient)) {
        s->ShowAvatar(avatarKey, genderKey);
        s->ShowInfo(name, 0);
    }
}

void MobileTexasMainView::PlayerStandUp(std::int32_t posOnClient) {
    if (auto* s = seat(posOnClient)) {
        s->PlayerStandUp();
    }
}

void MobileTexasMainView::AllStandUp() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->PlayerStandUp();
        }
    }
}

void MobileTexasMainView::EventFlipCard() {
    auto* players = managerPlayerModel.get();
    if (players == nullptr) {
        return;
    }
    for (const auto& [key, p] : players->DicPlayers()) {
        auto* s = seat(p->PosOnClient());
        if (!p->IsShowCard() || s == nullptr) {
            continue;
        }
        showHoleCards(*s, p->Cards());
        s->HideMiniCard();
    }
}

// Also enters both cards in CardOnTable, so hole cards can be found by value like board cards.
// With fewer than two cards nothing is shown or entered.
void MobileTexasMainView::showHoleCards(MobileTexasPlayerView& s, const Cards& cards) {
    if (cards.size() < 2) {
        return;
    }
    s.ShowBigCard(cards[0], cards[1]);
    for (std::size_t i = 0; i < 2 && i < s.BigCard.size(); ++i) {
        AddCardToDict(cards[i], s.BigCard[i].get());
    }
}

void MobileTexasMainView::ReturnMiniCard(std::int32_t pos) {
    if (auto* s = seat(pos)) {
        // The cards go back to the anchor from which DealCardThread sends them out.
        s->ReturnCard(0.2F, worldOf(AnchorStartDealCardObj));
    }
}

void MobileTexasMainView::HideBigCard(std::int32_t pos) {
    if (auto* s = seat(pos)) {
        s->HideBigCard();
    }
}

}  // namespace quorva::games::texas
