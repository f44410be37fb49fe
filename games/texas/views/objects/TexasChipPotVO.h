#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// A pot of chips with its amount label; shown exactly while it holds a
// non-zero amount. Chips of the pot stand on its "ChipPos" point.
class TexasChipPotVO final : public ui::View<TexasChipPotVO> {
  public:
    // Takes the first text below the pot and the child "ChipPos" when unset.
    void onCreate() override;
    void SetValue(std::int64_t value);
    // The world position of ChipPos (the pot's own without one).
    engine::Vector3 GetPosition() const;

    engine::Ref<ui::Text> TxtValue;
    engine::Ref<engine::GameObject> ChipPos;
    std::int64_t Value = 0;
};

}  // namespace quorva::games::texas
