/*
 * Writes the build version into its label at start.
 */
#include "lobby/shell/BackgroundView.h"

#include "common/config/ConfigItem.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void BackgroundView::onStart() {
    if (auto* t = VersionText.get()) {
        // Escaped so that markup characters in the version show literally.
        t->setText(ui::escapeRichText(common::ConfigItem::BuildVersion()));
    }
}

}  // namespace quorva::lobby
