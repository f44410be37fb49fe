/*
 * Keeps a pot's label, visibility and stored amount in step through SetValue, and gives the point
 * where its chips stand.
 */
#include "games/texas/views/objects/TexasChipPotVO.h"

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"

namespace quorva::games::texas {

void TexasChipPotVO::onCreate() {
    if (!TxtValue) {
        TxtValue = engine::Ref<ui::Text>(gameObject().getComponentInChildren<ui::Text>(true));
    }
    if (!ChipPos) {
        ChipPos = engine::Ref<engine::GameObject>(gameObject().findChild("ChipPos"));
    }
}

void TexasChipPotVO::SetValue(std::int64_t value) {
    if (auto* text = TxtValue.get()) {
        text->setText(common::MoneyHelper::ConvertMoney_3(value));
    }
    // Zero hides the whole pot object, not just the label; a negative amount would still show.
    gameObject().setActive(value != 0);
    Value = value;
}

engine::Vector3 TexasChipPotVO::GetPosition() const {
    return ChipPos ? ChipPos->position() : gameObject().position();
}

}  // namespace quorva::games::texas
