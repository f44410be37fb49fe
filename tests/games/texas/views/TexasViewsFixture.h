#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/format/CardHelper.h"
#include "common/format/ChipHelper.h"
#include "common/room_views/gifts/GiftsInstall.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "common/view_objects/ViewObjectClasses.h"
#include "games/texas/views/mobile/MobileTexasChipView.h"
#include "games/texas/views/mobile/MobileTexasPlayerView.h"
#include "games/texas/views/mobile/TexasViewClasses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateLibrary.h"
#include "tests/support/ContentTheme.h"

namespace quorva::games::texas::testing {

inline ui::SpritePtr picture(std::string name) {
    return std::make_shared<const ui::Sprite>(ui::Sprite{std::move(name), {}, {}});
}

// Card pictures "Card_0" and every Texas id; chips of 1, 10, 100, 1,000 and 10,000.
inline std::vector<ui::SpritePtr> cardPictures() {
    std::vector<ui::SpritePtr> out{picture("Card_0")};
    for (int rank = 1; rank <= 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            out.push_back(picture("Card_" + std::to_string(rank * 10 + suit)));
        }
    }
    return out;
}

inline std::vector<ui::SpritePtr> chipPictures() {
    return {picture("chip_1"), picture("chip_10"), picture("chip_100"), picture("chip_1000"),
            picture("chip_10000")};
}

// A scene with a canvas, the table's pictures and the Texas templates, on the
// stepped clock.
struct TexasViewsTest : ::testing::Test {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& canvas = scene.createObject("Canvas");
    std::unique_ptr<ui::TemplateLibrary> library;

    TexasViewsTest() {
        auto& classes = ui::ClassRegistry::global();
        common::RegisterViewObjectClasses(classes);
        common::RegisterRoomGiftClasses(classes);
        common::RegisterRoomScreenClasses(classes);  // the frame's change-view button
        RegisterTexasViewClasses(classes);
        canvas.addComponent<ui::Canvas>().setScreenSize({1280, 720});
        canvas.addComponent<ui::RectTransform>().setSizeDelta({1280, 720});
        canvas.addComponent(std::make_unique<common::CardHelper>(cardPictures()));
        canvas.addComponent(std::make_unique<common::ChipHelper>(chipPictures()));
        library = std::make_unique<ui::TemplateLibrary>(classes);
        library->setTheme(
            ::quorva::testing::contentTheme(std::filesystem::path(QUORVA_SOURCE_DIR) / "content"));
        EXPECT_EQ(library->addFolder(std::filesystem::path(QUORVA_SOURCE_DIR) /
                                     "content/packs/texas/templates/RoomView/Prefabs"),
                  std::vector<std::string>{});
    }

    template <class V>
    V& make(const std::string& name) {
        std::string error;
        engine::GameObject* made = library->instantiate(scene, name, &canvas, &error);
        EXPECT_NE(made, nullptr) << error;
        V* view = made != nullptr ? made->getComponent<V>() : nullptr;
        if (view == nullptr) {
            throw std::runtime_error(name + " did not make");
        }
        return *view;
    }

    void run(double seconds, double step = 0.05) {
        engine::runFrames(scene, clock, step, static_cast<int>(seconds / step + 0.5));
    }
};

inline std::string spriteName(const ui::Image* image) {
    return image != nullptr && image->sprite() ? image->sprite()->name : std::string();
}

}  // namespace quorva::games::texas::testing
