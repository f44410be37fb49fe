#pragma once

#include <memory>

#include "games/dice/models/DiceRecords.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One row of the contestants list, also the player's own row: rank, name
// (plain text) and tournament credit, the background by the row's index.
class TourUserCellView final : public ui::View<TourUserCellView> {
  public:
    static constexpr const char* EMPTY = "---";

    void SetData(int index, const DiceUserItem& userItem);
    // "---" in the three texts; the background stays.
    void SetEmpty();

    engine::Ref<ui::Text> IndexText;
    engine::Ref<ui::Text> UserNameText;
    engine::Ref<ui::Text> CreditText;
    engine::Ref<ui::Image> ImgBG;
    ui::Color Blue{0.2F, 0.4F, 0.8F, 1};
    ui::Color DarkBlue{0.1F, 0.2F, 0.5F, 1};
};

}  // namespace quorva::games::dice
