#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/texas/views/objects/Card.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::texas {

// What every table's seat does alike with its cards and its name and money.
class SeatCards {
  public:
    using Minis = std::vector<engine::Ref<engine::GameObject>>;

    // Flies the mini card at the index from `from` (world) to its home.
    static void Deal(tween::Tweener& tweens, const Minis& minis, std::int32_t index, float time,
                     engine::Vector3 from);
    // Flies every mini card to `to` (world); each lands hidden back at home.
    static void Return(tween::Tweener& tweens, const Minis& minis, float time, engine::Vector3 to);
    // Turns every hole card face down and hides it.
    static void Reset(const std::vector<engine::Ref<Card>>& cards);
    static void Blur(const std::vector<engine::Ref<Card>>& cards);

    // The name as plain text, the money with commas, the panel shown.
    static void ShowInfo(const engine::Ref<ui::Text>& name, const engine::Ref<ui::Text>& money,
                         const engine::Ref<engine::GameObject>& panel, const std::string& text,
                         std::int64_t amount);
    static void HideInfo(const engine::Ref<ui::Text>& name, const engine::Ref<ui::Text>& money,
                         const engine::Ref<engine::GameObject>& panel);
};

}  // namespace quorva::games::texas
