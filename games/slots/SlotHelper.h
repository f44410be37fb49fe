#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::slots {

// The symbol sprites of a slot screen, by sprite name (a ReelItem's URL).
class SlotHelper final : public engine::Cloneable<SlotHelper> {
  public:
    SlotHelper() = default;
    explicit SlotHelper(std::vector<ui::SpritePtr> icons) : IconList(std::move(icons)) {}
    SlotHelper(const SlotHelper& other) : Cloneable(other), IconList(other.IconList) {}
    ~SlotHelper() override;

    // The first live SlotHelper; none when there is none.
    static SlotHelper* Api();

    // The sprite of this name, or none with an error line.
    ui::SpritePtr GetSpriteByName(std::string_view url) const;

    void onCreate() override;
    void onDestroy() override;

    std::vector<ui::SpritePtr> IconList;
    std::map<std::string, ui::SpritePtr, std::less<>> IconDict;
};

}  // namespace quorva::games::slots
