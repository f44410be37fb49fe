#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace quorva::games::dice {

// The dice table's pictures by name ("dice_1" to "dice_8") and the boxes'
// short names. The first instance made is the one `Api` gives until it goes;
// a later one leaves it in place.
class DiceHelper : public engine::Cloneable<DiceHelper> {
  public:
    using NamedSprite = std::pair<std::string, ui::SpritePtr>;

    static DiceHelper* Api() { return api_; }
    // "B" for Big (8), "S" for Small (7), else the code in digits.
    static std::string GetShortDiceName(int diceIndex);
    // The first picture of that name; none when no picture has it.
    ui::SpritePtr GetSprite(std::string_view spriteName) const;

    void onCreate() override;
    void onDestroy() override;

    std::vector<NamedSprite> ListImage;

  private:
    static inline DiceHelper* api_ = nullptr;
};

}  // namespace quorva::games::dice
