#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/room_views/gifts/GiftsInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "games/texas/layouts/chips/TexasChipClasses.h"
#include "games/texas/views/mobile/TexasViewClasses.h"
#include "games/texas/views/objects/TexasChipPotVO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::texas::testing {

inline ui::SpritePtr picture(std::string name) {
    ui::Sprite sprite;
    sprite.name = std::move(name);
    return std::make_shared<const ui::Sprite>(std::move(sprite));
}

// Chips of 100, 500, 1,000 and 5,000.
inline std::vector<ui::SpritePtr> fourChips() {
    return {picture("chip_100"), picture("chip_500"), picture("chip_1000"), picture("chip_5000")};
}

// A chip view made from its template in the Texas pack on a 1280 × 720
// canvas, given the four chip pictures, on the stepped clock.
template <class V>
struct ChipsTest : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::unique_ptr<ui::TemplateLibrary> library;
    V& chips;

    explicit ChipsTest(const std::string& name) : chips(make(name)) {
        chips.ChipSprites = fourChips();
        chips.Init();
    }

    V& make(const std::string& name) {
        auto& classes = ui::ClassRegistry::global();
        common::RegisterViewObjectClasses(classes);
        common::RegisterRoomGiftClasses(classes);
        RegisterTexasViewClasses(classes);
        RegisterTexasChipClasses(classes);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        canvas.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        library = std::make_unique<ui::TemplateLibrary>(classes);
        library->setTheme(
            ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content"));
        EXPECT_EQ(library->addFolder(std::filesystem::path(QUORVA_SOURCE_DIR) /
                                     "content/packs/texas/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
        std::string error;
        engine::GameObject* made = library->instantiate(scene, name, &canvas, &error);
        V* view = made != nullptr ? made->getComponent<V>() : nullptr;
        if (view == nullptr) {
            throw std::runtime_error(name + " did not make: " + error);
        }
        return *view;
    }

    void run(double seconds, double step = 0.01) {
        engine::runFrames(scene, clock, step, static_cast<int>(seconds / step + 0.5));
    }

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

inline float distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline std::string spriteName(const ui::Image* image) {
    return image != nullptr && image->sprite() ? image->sprite()->name : std::string();
}

}  // namespace quorva::games::texas::testing
