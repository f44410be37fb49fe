/*
 * Builds a chip view for the tests and counts its chips by where they are. Chips move between two
 * parents, ChipInUse and Pool, while the seat and centre dictionaries list those standing in
 * stacks; a chip in use but in no stack is therefore in flight. The counts are read live from the
 * view, so a test steps the clock with run and then compares them. The pictures must be set before
 * Init, which derives the chip values from them.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "games/texas/layouts/chips/TexasChipClasses.h"
#include "games/texas/views/mobile/TexasViewClasses.h"
#include "games/texas/views/objects/TexasChipPotVO.h"
#include "tests/games/texas/TexasSceneFixture.h"

namespace quorva::games::texas::testing {

// Chips of 100, 500, 1,000 and 5,000.
inline std::vector<ui::SpritePtr> fourChips() {
    // The view reads each chip's value from the number in the picture's name, so these names are
    // data and not just labels.
    return {picture("chip_100"), picture("chip_500"), picture("chip_1000"), picture("chip_5000")};
}

// A chip view made from its template in the Texas pack on a 1280 × 720
// canvas, given the four chip pictures, on the stepped clock.
template <class V>
struct ChipsTest : TexasSceneTest {
    // The scene owns the view. The base class must be constructed before this reference is bound,
    // because make needs the scene.
    V& chips;

    explicit ChipsTest(const std::string& name)
        : TexasSceneTest([](ui::ClassRegistry& classes) {
              RegisterTexasViewClasses(classes);
              RegisterTexasChipClasses(classes);
          }),
          chips(make<V>(name)) {
        chips.ChipSprites = fourChips();
        chips.Init();
    }

    // This hides the base class's run to give it a finer default step of 0.01 s, hence the
    // qualified call.
    void run(double seconds, double step = 0.01) { TexasSceneTest::run(seconds, step); }

    // Chips standing or flying.
    std::size_t inUse() const { return chips.ChipInUse->childCount(); }
    std::size_t pooled() const { return chips.Pool->childCount(); }
    std::size_t seatChips() const {
        std::size_t n = 0;
        for (const auto& [pos, stack] : chips.PlayerChipDict) {
            n += stack.size();
        }
        return n;
    }
    std::size_t potChips() const {
        std::size_t n = 0;
        for (const auto& [pos, stack] : chips.CenterChipDict) {
            n += stack.size();
        }
        return n;
    }
    // Chips in no stack: the flying ones.
    std::size_t flying() const { return inUse() - seatChips() - potChips(); }
    // Two rules hold for the pool: a chip in it is inactive, and each chip ever made is either in
    // use or pooled, so none is lost or counted twice.
    bool poolIsIdle() const {
        for (std::size_t i = 0; i < chips.Pool->childCount(); ++i) {
            if (chips.Pool->child(i)->activeSelf()) {
                return false;
            }
        }
        return chips.ChipsMade() == inUse() + pooled();
    }
    TexasChipPotVO& seatPot(int seat) { return *chips.PlayerChipPots[seat]; }
    TexasChipPotVO& centrePot(int index) { return *chips.CenterChipPots[index]; }
};

// Depth is ignored; flights are measured in the canvas plane.
inline float distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline std::string spriteName(const ui::Image* image) {
    return image != nullptr && image->sprite() ? image->sprite()->name : std::string();
}

}  // namespace quorva::games::texas::testing
