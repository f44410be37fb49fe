/*
 * Puts the given text into the panel's label and leaves visibility to the caller, so the text can
 * be set while the panel is hidden.
 */
#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::tienlen {

// The hold-information panel of the phone seats.
class TienLenShowInfoMobile final : public ui::View<TienLenShowInfoMobile> {
  public:
    void ShowInfo(const std::string& text) {
        if (TextInfo) {
            TextInfo->setText(text);
        }
    }
    engine::Ref<ui::Text> TextInfo;
};

}  // namespace quorva::games::tienlen
