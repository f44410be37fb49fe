#include "games/dice/tournament/TourDiceUserList/TourUserCellView.h"

#include <string>

#include "common/format/MoneyHelper.h"

namespace quorva::games::dice {
namespace {

void write(const engine::Ref<ui::Text>& t, std::string text) {
    if (auto* label = t.get()) {
        label->setRichText(false);
        label->setText(std::move(text));
    }
}

}  // namespace

void TourUserCellView::SetData(int index, const DiceUserItem& userItem) {
    if (auto* bg = ImgBG.get()) {
        bg->setColor(index % 2 != 0 ? Blue : DarkBlue);
    }
    write(IndexText, std::to_string(index + 1));
    write(UserNameText, userItem.UserName.value_or(std::string()));
    write(CreditText, common::MoneyHelper::ConvertMoneyWithComma(userItem.Credit));
}

void TourUserCellView::SetEmpty() {
    write(IndexText, EMPTY);
    write(UserNameText, EMPTY);
    write(CreditText, EMPTY);
}

}  // namespace quorva::games::dice
