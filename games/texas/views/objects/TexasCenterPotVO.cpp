/*
 * Writes a pot line's amount and records whether it is non-zero, the flag CenterPotOnPointer reads
 * on a press.
 */
#include "games/texas/views/objects/TexasCenterPotVO.h"

#include "common/format/MoneyHelper.h"

namespace quorva::games::texas {

void TexasCenterPotVO::SetData(std::int64_t value) {
    if (auto* text = TxtPotValue.get()) {
        text->setText("$" + common::MoneyHelper::ConvertMoneyWithComma(value));
    }
    PotValue = value;
    HaveValue = value != 0;
}

}  // namespace quorva::games::texas
