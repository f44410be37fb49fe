/*
 * Fills one contestants row by way of tour_texts::Write, which skips a label that is not set and
 * shows a name with markup in it as typed.
 */
#include "games/dice/tournament/TourDiceUserList/TourUserCellView.h"

#include <string>

#include "common/format/MoneyHelper.h"
#include "games/dice/tournament/TourTexts.h"

namespace quorva::games::dice {
namespace {

using tour_texts::Write;

}  // namespace

void TourUserCellView::SetData(int index, const DiceUserItem& userItem) {
    if (auto* bg = ImgBG.get()) {
        // Index 0 is the first row: DarkBlue, shown as rank 1.
        bg->setColor(index % 2 != 0 ? Blue : DarkBlue);
    }
    Write(IndexText, std::to_string(index + 1));
    Write(UserNameText, userItem.UserName.value_or(std::string()));
    Write(CreditText, common::MoneyHelper::ConvertMoneyWithComma(userItem.Credit));
}

void TourUserCellView::SetEmpty() {
    Write(IndexText, EMPTY);
    Write(UserNameText, EMPTY);
    Write(CreditText, EMPTY);
}

}  // namespace quorva::games::dice
