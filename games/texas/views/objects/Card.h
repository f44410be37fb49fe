#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// A playing card of the table (id = rank * 10 + suit, 0 the back), showing the
// picture "Card_" + id of the scene's card pictures. It flips, greys, lifts and
// hides; it keeps no game data besides the id it shows.
class Card final : public ui::View<Card> {
  public:
    static constexpr float kFlipStep = 0.1F;
    // A lifted card stands this many times lower than the screen is high.
    static constexpr std::int32_t kLiftDivisor = 43;

    void onCreate() override;
    void onUpdate() override;

    // Shows card value at once; an id with no picture leaves no face (logged).
    void SetCardValue(std::int32_t value);
    // The back at once, the face of value 0.2 s later, edge-on between.
    void FlipCardToValue(std::int32_t value);
    void SetBlurCard(bool isBlur);
    void SetMoveUpCard(bool isUp);
    void HideCard();
    // Visible, face down, on its row, in full colour.
    void ResetCard();

    std::int32_t CardValue = 0;
    std::string SpriteName;
    engine::Ref<ui::Image> CardImage;

  private:
    float screenHeight() const;
    tween::Tweener& tweens();

    engine::NotCopied<std::shared_ptr<tween::Tweener>> tweens_;
};

}  // namespace quorva::games::texas
