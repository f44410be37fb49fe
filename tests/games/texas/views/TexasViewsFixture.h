#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/format/ChipHelper.h"
#include "common/room_views/screens/RoomScreensInstall.h"
#include "games/texas/views/mobile/MobileTexasChipView.h"
#include "games/texas/views/mobile/MobileTexasPlayerView.h"
#include "games/texas/views/mobile/TexasViewClasses.h"
#include "tests/games/texas/TexasSceneFixture.h"

namespace quorva::games::texas::testing {

// Chips of 1, 10, 100, 1,000 and 10,000.
inline std::vector<ui::SpritePtr> chipPictures() {
    return {picture("chip_1"), picture("chip_10"), picture("chip_100"), picture("chip_1000"),
            picture("chip_10000")};
}

// The Texas templates with the phone table's classes and the frame's
// change-view button; the canvas also has the chip pictures.
struct TexasViewsTest : TexasSceneTest {
    TexasViewsTest()
        : TexasSceneTest([](ui::ClassRegistry& classes) {
              common::RegisterRoomScreenClasses(classes);
              RegisterTexasViewClasses(classes);
          }) {
        canvas.addComponent(std::make_unique<common::ChipHelper>(chipPictures()));
    }
};

inline std::string spriteName(const ui::Image* image) {
    return image != nullptr && image->sprite() ? image->sprite()->name : std::string();
}

}  // namespace quorva::games::texas::testing
