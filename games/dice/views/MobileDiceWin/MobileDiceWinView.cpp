/*
 * Builds the win summary as coloured text rows and adds them to the message model. ShowWinInfo
 * starts a routine that reads the win and dealer models and passes each line through add, which
 * stamps it with the current game id. The player's own total goes to the my list, the other lines
 * to the all list.
 */
#include "games/dice/views/MobileDiceWin/MobileDiceWinView.h"

#include "common/format/MoneyHelper.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::games::dice {
namespace {

// ColourOf opens the colour tag and this closes it, so the two must stay paired.
std::string amountText(std::int64_t amount) {
    return MobileDiceWinView::ColourOf(amount) + common::MoneyHelper::ConvertMoney_3(amount) +
           "</color>";
}

std::string nameOf(const json::Text& name) {
    return ui::escapeRichText(name.value_or(std::string()));
}

}  // namespace

std::string MobileDiceWinView::ColourOf(std::int64_t amount) {
    return amount >= 0 ? "<color=#00ff00ff>+" : "<color=#ff0000ff>";
}

std::string MobileDiceWinView::OwnTotal(std::int64_t totalWin) {
    return "Summary\n" + amountText(totalWin);
}

// The name is inserted as given, so callers escape it first with nameOf.
std::string MobileDiceWinView::PlayerLine(std::string_view name, std::int64_t totalWin) {
    return std::string(name) + " " + amountText(totalWin);
}

std::string MobileDiceWinView::PlayerDealerLine(std::string_view name, std::int64_t dealWin) {
    return "Dealer: " + std::string(name) + "\n" + amountText(dealWin);
}

std::string MobileDiceWinView::HouseDealerLine(std::int64_t totalWin) {
    return "Dealer Quorva\n" + amountText(totalWin);
}

void MobileDiceWinView::Init() {
    if (PrefabItem) {
        PrefabItem->setActive(false);
    }
}

void MobileDiceWinView::ShowWinInfo() {
    startRoutine(ShowWinThread());
}

// diceMsgModel is used unchecked here; ShowWinThread tests it before the first call.
void MobileDiceWinView::add(bool mine, std::string text) {
    log::info(std::string("MobileDiceWinView:: ") + (mine ? "my" : "all") + " row " + text);
    DiceActivityItemData row(gameId(), std::move(text));
    if (mine) {
        diceMsgModel->AddMy(std::move(row));
    } else {
        diceMsgModel->AddAll(std::move(row));
    }
}

std::int32_t MobileDiceWinView::gameId() const {
    const auto item = diceSettingModel ? diceSettingModel->DiceSettingItem() : nullptr;
    // Rows carry game id 0 when there is no setting record.
    return item ? item->CurrentGameId : 0;
}

engine::Routine MobileDiceWinView::ShowWinThread() {
    if (!diceWinModel || !diceMsgModel) {
        co_return;
    }
    const auto& own = diceUserModel ? diceUserModel->DiceUserItem() : nullptr;
    if (own && own->UserKey) {
        for (const auto& row : diceWinModel->ListWinItem()) {
            if (row && row->UserKey == own->UserKey) {
                add(true, OwnTotal(row->TotalWin));
                // Only the first row with the player's key counts.
                break;
            }
        }
    }
    // The list is read again at each step: a later settlement's list takes over.
    for (std::size_t i = 0; i < diceWinModel->ListWinItem().size(); ++i) {
        if (const auto row = diceWinModel->ListWinItem()[i]) {
            add(false, PlayerLine(nameOf(row->UserName), row->TotalWin));
        }
        // The wait also follows an empty row and the last one: five rows put the dealer lines
        // about 0.5 s after the first.
        co_await engine::waitSeconds(0.1f);
    }
    if (diceDealerModel) {
        const auto& player = diceDealerModel->PlayerDealerItem();
        // A missing or empty key means no player is dealing, so no line is added.
        if (player && player->Userkey && !player->Userkey->empty()) {
            add(false, PlayerDealerLine(nameOf(player->UserName), player->DealWin));
        }
        const auto& house = diceDealerModel->ServerDealerItem();
        // The house gets a line only when at least 1 was bet in total, even if its win is 0.
        if (house && house->TotalBetAmount >= 1) {
            add(false, HouseDealerLine(house->TotalWin));
        }
    }
}

}  // namespace quorva::games::dice
