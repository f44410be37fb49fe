#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "games/dice/models/DiceRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice::tour_texts {

// Tournament screens show names and amounts as typed, never as markup, in
// references a template may leave out.
void Write(const engine::Ref<ui::Text>& label, std::string text);
void Show(const engine::Ref<engine::GameObject>& object, bool on);
// A gem amount in digits with its holder shown, or emptied and hidden.
void Gems(const engine::Ref<ui::Text>& text, const engine::Ref<engine::GameObject>& holder,
          std::int64_t amount);

// One place's prize labels.
struct PlaceLabels {
    const engine::Ref<ui::Text>& coin;
    const engine::Ref<ui::Text>& gem;
    const engine::Ref<engine::GameObject>& gemHolder;
};
using MoneyText = std::string (*)(std::int64_t);

// The first, second and third places' coin prizes in `money`'s form, and their gems.
void WritePlaces(const DiceTourItem& item, const std::array<PlaceLabels, 3>& places,
                 MoneyText money);
std::int64_t TotalCoins(const DiceTourItem& item);
std::int64_t TotalGems(const DiceTourItem& item);

}  // namespace quorva::games::dice::tour_texts
