#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// A row of the tournament lobby's two-column name grid: its background and
// one text per column, which the lobby fills.
class TourUserGridCellVO final : public ui::View<TourUserGridCellVO> {
  public:
    // Empties every column's text.
    void Init();

    engine::Ref<ui::Image> ImgBG;
    std::vector<engine::Ref<ui::Text>> ListUser;
};

}  // namespace quorva::games::dice
