/*
 * Draws the result history as a column of rows cloned from the ItemHistory template. Init hides
 * the template and builds the first list; StateChange builds it again when the state is state_cal.
 * Both need diceHistoryModel to be set and do no rebuild without it.
 */
#include "games/dice/views/MobileHistoryDice/MobileHistoryDiceView.h"

#include "games/dice/views/MobileHistoryDice/ItemHistoryDiceView.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "protocol/dice/ConvertHelper.h"

namespace quorva::games::dice {

void MobileHistoryDiceView::Init() {
    if (ItemHistory) {
        ItemHistory->setActive(false);
    }
    if (diceHistoryModel) {
        UpdateListHistory(diceHistoryModel->HistoryList());
    }
}

void MobileHistoryDiceView::StateChange(std::int32_t state) {
    if (state == static_cast<std::int32_t>(DiceStateCode::state_cal) && diceHistoryModel) {
        UpdateListHistory(diceHistoryModel->HistoryList());
    }
}

ui::SpritePtr MobileHistoryDiceView::SpriteOf(std::int32_t code) const {
    const ui::SpritePtr* table[] = {&SprDice1, &SprDice2,     &SprDice3,   &SprDice4,  &SprDice5,
                                    &SprDice6, &SprDiceSmall, &SprDiceBig, &SprDiceBao};
    // Code 1 is the first table entry, so 6 gives SprDice6 and 9 gives SprDiceBao; the range test
    // also keeps 0 and 10 from reading outside the table.
    return code >= 1 && code <= 9 ? *table[code - 1] : nullptr;
}

void MobileHistoryDiceView::UpdateListHistory(
    const std::vector<std::shared_ptr<HistoryItem>>& list) {
    auto* content = ContentHistory.get();
    if (content == nullptr || !ItemHistory) {
        return;
    }
    // Counting down keeps the remaining indices right as rows go. The template may itself be a
    // child and must stay, since the new rows are cloned from it.
    for (std::size_t i = content->childCount(); i > 0; --i) {
        if (auto* row = content->child(i - 1); row != ItemHistory.get()) {
            scene()->destroyImmediate(*row);
        }
    }
    auto& box = ui::RectTransform::of(*content);
    // With a width of 373.125 a row is 100 high, so three rows sit at y 0, -100 and -200 and the
    // content becomes 300 high.
    const float w = box.width();
    const float h = w / kRowAspect;
    float y = 0;
    for (const auto& item : list) {
        // An empty entry is passed over before y advances, so it leaves no gap.
        if (!item) {
            continue;
        }
        auto& row = scene()->instantiate(*ItemHistory, content);
        row.setActive(true);
        auto& t = ui::RectTransform::of(row);
        ui::Anchoring a = t.anchoring();
        a.anchorMin = a.anchorMax = {0, 1};
        a.pivot = {0.5f, 1};
        a.anchoredPosition = {w / 2, -y};
        a.sizeDelta = {w, h};
        t.setAnchoring(a);
        row.setLocalScale(engine::Vector3::one());
        if (auto* view = row.getComponent<ItemHistoryDiceView>()) {
            const auto mark = protocol::dice::ConvertHelper::ConverToBigOrSmallInt(
                static_cast<DiceCode>(item->Win1), static_cast<DiceCode>(item->Win2),
                static_cast<DiceCode>(item->Win3));
            view->LoadDataView(SpriteOf(item->Win1), SpriteOf(item->Win2), SpriteOf(item->Win3),
                               SpriteOf(mark));
        }
        y += h;
    }
    box.setSizeDelta({box.sizeDelta().x, y});
}

}  // namespace quorva::games::dice
