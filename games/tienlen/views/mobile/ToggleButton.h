#pragma once

#include <string>

#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {

// The label of an auto-play toggle: the child "Label" shows OnText or
// OffText as the toggle changes.
class ToggleButton final : public ui::View<ToggleButton> {
  public:
    void onCreate() override;
    void ToggleText(bool isOn);

    std::string OnText = "Auto:\nOn";
    std::string OffText = "Auto:\nOff";
};

}  // namespace quorva::games::tienlen
