#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

// The card and chip picture helpers for the table templates (once): their
// "CardsList" and "ChipList" refs map each picture's name ("Card_" + id,
// "chip_" + value) to the picture that shows it.
void RegisterPictureHelperClasses(ui::ClassRegistry& registry);

}  // namespace quorva::common
