#pragma once

#include <vector>

#include "games/dice/models/DiceActivityItemData.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One row of the activity board: its text and, for bets, moves and results,
// the strip of box or die icons under it. Sizes itself to what it shows.
class MobileDiceActivitityItemView final : public ui::View<MobileDiceActivitityItemView> {
  public:
    void SetData(const DiceActivityItemData& row);

    engine::Ref<ui::Text> mText;
    engine::Ref<engine::GameObject> IconBG;
    std::vector<engine::Ref<ui::Image>> mImages;
};

}  // namespace quorva::games::dice
