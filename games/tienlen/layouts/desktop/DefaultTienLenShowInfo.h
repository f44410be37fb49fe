/*
 * Writes the given text into the panel's label in place of the old one; without a label the call
 * does nothing.
 */
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The desktop hold-information panel.
class DefaultTienLenShowInfo final : public ui::View<DefaultTienLenShowInfo> {
  public:
    void ShowInfo(const std::string& text) {
        if (TextInfo) {
            TextInfo->setText(text);
        }
    }
    engine::Ref<ui::Text> TextInfo;
};

}  // namespace quorva::games::tienlen
