// The Texas room pairs the desktop table with its mediator beside the phone
// pairs, and pairs no mediator with the modern table.
#include <gtest/gtest.h>

#include "games/texas/Install.h"
#include "games/texas/TexasHoldemContextView.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemMainView.h"
#include "games/texas/layouts/modern/TexasHoldemMainView.h"
#include "games/texas/views/mobile/MobileTexasMainView.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::games::texas::testing {
namespace {

struct TexasLayoutBindings : common::testing::Rooms {
    TexasLayoutBindings() { install(*s.setup); }
};

TEST(TexasLayoutBindings, TheRoomPairsTheDesktopTableAndNoModernOne) {
    TexasLayoutBindings f;
    auto& room = f.openRoom<TexasHoldemContextView>(common::testing::roomItem("T1", 8));
    const auto& binder = room.Context()->mediationBinder();
    EXPECT_TRUE(binder.isBound<MobileTexasMainView>());
    EXPECT_TRUE(binder.isBound<DefaultTexasHoldemMainView>());
    EXPECT_FALSE(binder.isBound<TexasHoldemMainView>());
    EXPECT_TRUE(ui::ClassRegistry::global().find("TexasHoldemMainView") != nullptr)
        << "registered for templates";
}

}  // namespace
}  // namespace quorva::games::texas::testing
