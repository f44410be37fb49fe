#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One row of the golden pot's leader list.
class DiceJackPotPlayerItemVO final : public ui::View<DiceJackPotPlayerItemVO> {
  public:
    // The name as given (mark-up safe); a count of 0 reads "---".
    void SetData(const std::string& name, std::int32_t winCount, ui::Color color);

    engine::Ref<ui::Text> TxtName;
    engine::Ref<ui::Text> TxtWinCount;
};

}  // namespace quorva::games::dice
