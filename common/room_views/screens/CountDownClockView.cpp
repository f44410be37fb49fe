/*
 * Writes currentTime into the text in decimal; without a text it does nothing.
 */
#include "common/room_views/screens/CountDownClockView.h"

#include <string>

namespace quorva::common {

void CountDownClockView::ViewUpdate() {
    if (auto* text = TimeText.get()) {
        text->setText(std::to_string(currentTime));
    }
}

}  // namespace quorva::common
