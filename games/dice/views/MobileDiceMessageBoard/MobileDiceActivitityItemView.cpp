/*
 * Fills one activity row from its data and sets the row's height to match. The text is laid out
 * first because its height decides where the icon strip goes, and the row's own size comes last.
 */
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceActivitityItemView.h"

#include <string>

#include "games/dice/views/DiceHelper/DiceHelper.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::dice {

void MobileDiceActivitityItemView::SetData(const DiceActivityItemData& row) {
    float h = 0;
    if (auto* text = mText.get()) {
        text->setText(row.Message);
        h = text->preferredHeight();
    }
    const bool icons = row.Type != ActivityItemType::Notice;
    if (auto* strip = IconBG.get()) {
        strip->setActive(icons);
        if (icons) {
            auto& t = ui::RectTransform::of(*strip);
            // Puts the strip directly below the text. A text 40 high and a strip 30 high give a
            // position of -40 and a row height of 40 + 30 + 10 = 80.
            t.setAnchoredPosition({t.anchoredPosition().x, -h});
            h += t.height() + 10;
        }
    }
    if (icons) {
        const DiceHelper* helper = DiceHelper::Api();
        for (std::size_t i = 0; i < mImages.size(); ++i) {
            auto* image = mImages[i].get();
            if (image == nullptr) {
                continue;
            }
            // Icons beyond the last code are switched off, so filling the same row again leaves
            // none from earlier data.
            const bool shown = i < row.BoxBets.size();
            image->gameObject().setActive(shown);
            if (shown) {
                image->setSprite(helper != nullptr
                                     ? helper->GetSprite("dice_" + std::to_string(row.BoxBets[i]))
                                     : nullptr);
            }
        }
        if (row.BoxBets.size() > mImages.size()) {
            log::warning("MobileDiceActivitityItemView: a row names more codes than it has icons");
        }
    }
    ui::RectTransform::of(gameObject())
        .setSizeDelta({ui::RectTransform::of(gameObject()).sizeDelta().x, h});
}

}  // namespace quorva::games::dice
