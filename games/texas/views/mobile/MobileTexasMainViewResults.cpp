// The showdown results: per pot the winners' credits and banners, the hand
// name with its voice, the pot's chips to the winners and the winning cards;
// the experience gain at the end.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/behaviours/XPVO.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::games::texas {
namespace {

// How long one pot's winners stay on screen before the routine clears the banners and goes on;
// three pots with winners take six seconds in all.
constexpr float kPotSeconds = 2.0F;

struct RankName {
    const char* sprite;
    const char* voice;
};

// The index is the rank code, so the order must not change: 0 gives HIGH CARD, 9 gives ROYAL
// FLUSH. ShowRankCard compares the first text exactly with the names of the sprites in
// ListRankCard, so both must be changed together.
constexpr std::array<RankName, 10> kRanks{{
    {"HIGH CARD", "voice_highcard_win"},
    {"PAIR", "voice_onepair_win"},
    {"TWO PAIR", "voice_twopair_win"},
    {"THREE OF A KIND", "voice_threeofakind_win"},
    {"STRAIGHT", "voice_straight_win"},
    {"FLUSH", "voice_flush_win"},
    {"FULL HOUSE", "voice_fullhouse_win"},
    {"FOUR OF A KIND", "voice_fourofakind_win"},
    {"STRAIGHT FLUSH", "voice_straightflush_win"},
    {"ROYAL FLUSH", "voice_royalflush_win"},
}};

// Rejects -1, the value CalculatingThread starts with, along with anything past the table.
bool knownRank(std::int32_t rank) {
    return rank >= 0 && rank < static_cast<std::int32_t>(kRanks.size());
}

}  // namespace

// Gives null for a rank outside the table, so test the rank before making a std::string of the
// result.
const char* MobileTexasMainView::RankSpriteName(std::int32_t rank) {
    return knownRank(rank) ? kRanks[static_cast<std::size_t>(rank)].sprite : nullptr;
}

const char* MobileTexasMainView::RankVoice(std::int32_t rank) {
    return knownRank(rank) ? kRanks[static_cast<std::size_t>(rank)].voice : nullptr;
}

void MobileTexasMainView::ShowRankCard(std::int32_t rankCard) {
    auto* image = ImgRankCard.get();
    if (image == nullptr) {
        return;
    }
    // Must come before the name is built, since constructing a std::string from null is undefined.
    // An unknown rank hides the image and plays no voice.
    if (!knownRank(rankCard)) {
        image->gameObject().setActive(false);
        return;
    }
    image->gameObject().setActive(true);
    const std::string name = RankSpriteName(rankCard);
    const auto it = std::find_if(ListRankCard.begin(), ListRankCard.end(),
                                 [&name](const ui::SpritePtr& s) { return s && s->name == name; });
    // The name decides first; only without a match does the rank serve as index. Rank 5 looks for
    // "FLUSH", then falls back to ListRankCard[5] if the list is that long.
    if (it != ListRankCard.end()) {
        image->setSprite(*it);
    } else if (static_cast<std::size_t>(rankCard) < ListRankCard.size()) {
        image->setSprite(ListRankCard[static_cast<std::size_t>(rankCard)]);
    }
    playSound(RankVoice(rankCard));
}

// Works in two passes: every table card is lowered and blurred, then the winning ones are raised
// and cleared. This removes the marks of the previous pot. Ids that are not on the table are
// skipped.
void MobileTexasMainView::ShowWinCard(const std::vector<std::int32_t>& cards) {
    for (const auto& [id, card] : CardOnTable) {
        if (card) {
            card->SetMoveUpCard(false);
            card->SetBlurCard(true);
        }
    }
    for (const std::int32_t id : cards) {
        const auto it = CardOnTable.find(id);
        if (it != CardOnTable.end() && it->second) {
            it->second->SetBlurCard(false);
            it->second->SetMoveUpCard(true);
        }
    }
}

void MobileTexasMainView::ClearWinOnTable() {
    for (const auto& [pos, view] : PlayersDict) {
        if (view) {
            view->HideWinInfo();
        }
    }
}

void MobileTexasMainView::EventCalculating() {
    startRoutine(CalculatingThread());
}

engine::Routine MobileTexasMainView::CalculatingThread() {
    auto* players = managerPlayerModel.get();
    if (players == nullptr) {
        co_return;
    }
    const auto info = players->CalculatingInfoObject();
    // Stays 0 without a ChipView, so the PotIndex check below fails for every pot and the pointer
    // is not used.
    const std::int32_t pots =
        ChipView ? static_cast<std::int32_t>(ChipView->CenterChipPots.size()) : 0;
    std::int64_t won = 0;
    for (const auto& winInfo : info.WinInfos.value_or(std::vector<protocol::texas::WinInfo>{})) {
        if (!winInfo.PlayerWins) {
            continue;
        }
        // One amount per seat position for the chip animation; seats that win nothing from this
        // pot stay at 0.
        std::array<std::int64_t, 9> winPosition{};
        std::vector<std::int32_t> winCards;
        std::int32_t rank = -1;
        for (const auto& win : *winInfo.PlayerWins) {
            // Taken before the player lookup, so a winner who is no longer found still names the
            // hand. With several winners the last one's status is shown.
            rank = win.Status;
            const auto player = players->GetPlayer(win.UserKey.value_or(""));
            if (!player) {
                continue;
            }
            player->Credit(win.Credit);
            if (auto* s = seat(player->PosOnClient())) {
                s->UpdatePlayerMoney(win.Credit);
                // Credit is the player's new total, CreditWin the share of this pot. A status of
                // -1 shows the amount without the win banner.
                s->ShowWinInfo(win.CreditWin, rank != -1);
            }
            if (isMe(player)) {
                playSound("slot_win");
                UpdateBalance(win.Credit);
                won += win.CreditWin;
            }
            if (player->PosOnClient() >= 0 && player->PosOnClient() < kSeats) {
                winPosition[static_cast<std::size_t>(player->PosOnClient())] = win.CreditWin;
            }
            if (win.CardWin && win.CardWin->Cards) {
                for (const std::int32_t id : *win.CardWin->Cards) {
                    // Winners who split a pot can share cards; each id is kept once.
                    if (std::find(winCards.begin(), winCards.end(), id) == winCards.end()) {
                        winCards.push_back(id);
                    }
                }
            }
        }
        ShowRankCard(rank);
        playSound("buyin");
        if (winInfo.PotIndex >= 0 && winInfo.PotIndex < pots) {
            // Started without being awaited, so the chips move during the pause below.
            ChipView->startRoutine(ChipView->PlayerWinChipThread(winPosition, winInfo.PotIndex));
        } else {
            log::warning("MobileTexasMainView:: pot " + std::to_string(winInfo.PotIndex) +
                         " has no place on the table; its winners are shown without chips");
        }
        if (!winCards.empty()) {
            ShowWinCard(winCards);
        }
        co_await engine::waitSeconds(kPotSeconds);
        ClearWinOnTable();
    }
    // The gain is the sum over all pots less the player's own stake: 500 won with 200 on the table
    // gives 300, while 150 won gives -50 and no experience is shown.
    if (const auto own = me(); own && won > 0) {
        const std::int64_t gain = won - own->TotalMoneyOnTable();
        auto* xp = ExpVO ? ExpVO->getComponent<common::XPVO>() : nullptr;
        if (gain > 0 && xp != nullptr) {
            xp->SetData(gain);
        }
    }
}

}  // namespace quorva::games::texas
