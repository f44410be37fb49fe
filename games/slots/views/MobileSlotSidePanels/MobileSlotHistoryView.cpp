/*
 * Turns the front item of the history model into one rich-text row on top of the list.
 * HistoryUpdate picks the item, AddNewItem checks it and finds a row, and BuildHistoryText writes
 * the text. Rows are cloned from the hidden template until the list is full; after that the bottom
 * row is rewritten and moved up. Index carries the background choice from one written row to the
 * next.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotHistoryView.h"

#include <vector>

#include "common/format/MoneyHelper.h"
#include "games/slots/views/MobileSlotGame/SlotAmounts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"

namespace quorva::games::slots {
namespace {

using common::MoneyHelper;
constexpr std::int64_t kLines = 30;

}  // namespace

void MobileSlotHistoryView::Init() {
    if (HistoryItemPrefab) {
        HistoryItemPrefab->gameObject().setActive(false);
    }
}

void MobileSlotHistoryView::HistoryUpdate() {
    if (historyModel && !historyModel->HistoryList().empty() &&
        historyModel->HistoryList().front()) {
        AddNewItem(*historyModel->HistoryList().front());
    }
}

std::string MobileSlotHistoryView::BuildHistoryText(
    const protocol::slots::HistoryItem& item) const {
    if (!item.MachineItem || !item.SlotUserItem) {
        return {};
    }
    const auto& machine = *item.MachineItem;
    const auto& user = *item.SlotUserItem;
    // For 100 per line at a PayType of 3 the bet is 100 * 3 = 300, then 300 * 30 = 9000; without a
    // slot model the level is 1 and the bet 3000.
    const std::int64_t level = slotModel ? static_cast<std::int64_t>(slotModel->PayType()) : 1;
    const std::int64_t bet =
        SlotMul(SlotMul(machine.BetAmountPerLine, level, "history bet"), kLines, "history bet");
    std::string text =
        "Machine " + BoldText("#" + ui::escapeRichText(machine.MachineId.value_or("")));
    text += "\nSpin Count: " + BoldText(MoneyHelper::ConvertMoneyWithComma(machine.SpinCount));
    text += "\nBet: " + BoldText(MoneyHelper::ConvertMoneyWithComma(bet));
    // This asks for the model's present state, not the item's, so the text has to be built while
    // the spin it describes is still current. The trigger branch lists no pays and shows a win of
    // 0.
    if (slotModel && slotModel->CheckTriggerBonus()) {
        text += "\n <color=#FF0000>* Bonus Trigger *</color>";
        text += BoldText("\nWin: 0");
    } else {
        std::int64_t total = 0;
        if (item.BonusWinItem && item.BonusWinItem->Amount != 0) {
            text += "\n - Bonus Pays: " +
                    BoldText(MoneyHelper::ConvertMoneyWithComma(item.BonusWinItem->Amount));
            total = item.BonusWinItem->Amount;
        }
        // A missing line list counts as an empty one.
        for (const auto& line :
             item.LineWinList.value_or(std::vector<protocol::slots::WinItem>{})) {
            text += "\n - Line " + std::to_string(line.LineNum) +
                    " Pays: " + BoldText(MoneyHelper::ConvertMoneyWithComma(line.Amount));
            total = SlotAdd(total, line.Amount, "history win");
        }
        const std::int64_t scatter = item.ScatterWinItem ? item.ScatterWinItem->Amount : 0;
        if (scatter != 0) {
            text += "\n - Scatter Pays: " + BoldText(MoneyHelper::ConvertMoneyWithComma(scatter));
        }
        // The total is the sum of the parts: a bonus of 500, lines of 200 and 300 and no scatter
        // show 1000.
        total = SlotAdd(total, scatter, "history win");
        text += BoldText("\nWin: " + MoneyHelper::ConvertMoneyWithComma(total));
    }
    text += BoldText("\n" + ui::escapeRichText(user.UserName.value_or("")) + "  " +
                     MoneyHelper::ConvertMoneyWithComma(user.Credit));
    return text;
}

void MobileSlotHistoryView::AddNewItem(const protocol::slots::HistoryItem& item) {
    // Checked before any row is touched, so a skipped item neither takes a row nor flips the
    // background colour.
    if (!item.MachineItem || !item.MachineItem->MachineId || item.MachineItem->MachineId->empty() ||
        !item.SpinItem || !item.SlotUserItem || !myScroller || !HistoryItemPrefab ||
        scene() == nullptr) {
        return;
    }
    const std::string text = BuildHistoryText(item);
    HistoryVO* row = nullptr;
    // This counts every child of the list content, so another object placed there would use up a
    // row.
    if (myScroller->childCount() < kRows) {
        auto& made = scene()->instantiate(HistoryItemPrefab->gameObject(), myScroller.get());
        made.setActive(true);
        made.setLocalScale({1, 1, 1});
        row = made.getComponent<HistoryVO>();
    } else if (auto* lowest = myScroller->child(kRows - 1)) {
        row = lowest->getComponent<HistoryVO>();
    }
    if (row == nullptr) {
        return;
    }
    if (row->Txt) {
        row->Txt->setText(text);
    }
    if (row->Img) {
        row->Img->setColor(Index == 0 ? ui::Color::white() : kLightBlue);
    }
    // Moving the row to the front keeps the oldest one at child 9, where the next write to a full
    // list looks for it.
    row->gameObject().setAsFirstSibling();
    Index = Index == 0 ? 1 : 0;
}

}  // namespace quorva::games::slots
