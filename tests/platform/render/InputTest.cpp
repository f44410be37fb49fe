/*
 * Builds SDL events by hand and passes them through feedEvent to the UI's event system, checking
 * the pointer position, clicks and keys that come out. The last argument is the surface height,
 * used to turn SDL's y down into the UI's y up.
 */
#include "platform/render/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the member that belongs to the event's type is the one to fill.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

TEST(SdlInput, PointerAndKeysReachTheUi) {
    testing::RenderHarness h(100, 50);
    auto& events = h.scene.createObject("EventSystem").addComponent<ui::EventSystem>();
    // A button in the top-left quarter of the surface (y up in the UI).
    auto& o = testing::RenderHarness::box(h.canvas, "button", {0, 25, 50, 25}, ui::Color::white());
    auto& button = o.addComponent<ui::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    h.shoot();

    EXPECT_TRUE(feedEvent(mouse(SDL_MOUSEMOTION, 10, 40), &events, 50));
    // 50 - 40 = 10: SDL's row 40 is ten units above the bottom.
    EXPECT_EQ(events.pointerPosition(), (ui::Vec2{10, 10}));
    feedEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 40), &events, 50);  // bottom-left: misses
    feedEvent(mouse(SDL_MOUSEBUTTONUP, 10, 40), &events, 50);
    EXPECT_EQ(clicks, 0);
    // Row 10 becomes y = 40, inside the button's 25 to 50.
    feedEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), &events, 50);
    feedEvent(mouse(SDL_MOUSEBUTTONUP, 10, 10), &events, 50);
    EXPECT_EQ(clicks, 1);

    feedEvent(key(SDLK_RETURN), &events, 50);
    feedEvent(key(SDLK_a), &events, 50);  // not a key the UI knows
    h.shoot();
    EXPECT_TRUE(events.keyDownThisFrame(ui::Key::Return));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(feedEvent(quit, &events, 50));
    // Without an event system the event is still accepted; of the events fed here, quit alone
    // returns false.
    EXPECT_TRUE(feedEvent(mouse(SDL_MOUSEMOTION, 1, 1), nullptr, 50));
}

}  // namespace
}  // namespace quorva::render
