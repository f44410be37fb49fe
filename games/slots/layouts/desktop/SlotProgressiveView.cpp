/*
 * Writes the five jackpot pools into the texts found inside their buttons, using the same number
 * conversion as the mobile view.
 */
#include "games/slots/layouts/desktop/SlotProgressiveView.h"

#include <string>
#include <utility>

#include "games/slots/views/MobileSlotSidePanels/MobileSlotProgressiveView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

void SlotProgressiveView::ProgressiveUpdate() {
    const auto& pools = ProgressiveItem.get();
    // Before a record exists the texts keep what they show.
    if (!pools) {
        return;
    }
    // Ties each button to its pool; the pointers avoid copying the references.
    const std::pair<engine::Ref<ui::Button>*, double> rows[] = {{&FiveButton, pools->Five},
                                                                {&SixButton, pools->Six},
                                                                {&SevenButton, pools->Seven},
                                                                {&EightButton, pools->Eight},
                                                                {&NineButton, pools->Nine}};
    for (const auto& [button, pool] : rows) {
        // A missing button or a button without a text is skipped, and the other pools are still
        // drawn.
        auto* text = *button ? (*button)->gameObject().getComponentInChildren<ui::Text>() : nullptr;
        if (text != nullptr) {
            text->setText(std::to_string(MobileSlotProgressiveView::PoolValue(pool)));
        }
    }
}

}  // namespace quorva::games::slots
