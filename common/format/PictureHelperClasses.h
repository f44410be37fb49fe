#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Sprite.h"

namespace quorva::common {

// The card and chip picture helpers for the table templates (once): their
// "CardsList" and "ChipList" refs map each picture's name ("Card_" + id,
// "chip_" + value) to the picture that shows it.
void RegisterPictureHelperClasses(ui::ClassRegistry& registry);

// Reads such a map of names to pictures into `out`, each picture renamed to
// its name; an error text, or empty.
std::string BindNamedPictures(std::vector<ui::SpritePtr>& out, const nlohmann::json& j,
                              ui::BindContext& ctx);

}  // namespace quorva::common
