/*
 * Turns SDL's event queue into calls on the UI's event system. Each queued event passes through
 * one switch, which flips pointer positions to y up and looks keys up in a small table. The
 * results run the other way: false means that a quit was asked for.
 */
#include "platform/render/SdlInput.h"

#include <optional>

#include "platform/ui/EventSystem.h"

namespace quorva::render {
namespace {

struct KeyBinding {
    SDL_Keycode sdl;
    ui::Key key;
};
constexpr KeyBinding kKeys[] = {
    {SDLK_RETURN, ui::Key::Return}, {SDLK_KP_ENTER, ui::Key::KeypadEnter},
    {SDLK_TAB, ui::Key::Tab},       {SDLK_LSHIFT, ui::Key::LeftShift},
    {SDLK_ESCAPE, ui::Key::Escape}, {SDLK_BACKSPACE, ui::Key::Backspace},
    {SDLK_UP, ui::Key::Up},         {SDLK_DOWN, ui::Key::Down},
};

std::optional<ui::Key> keyOf(SDL_Keycode code) {
    for (const auto& binding : kKeys) {
        if (binding.sdl == code) {
            return binding.key;
        }
    }
    return std::nullopt;
}

// Only y changes: on a surface 720 high, SDL's y of 20 becomes 700.
ui::Vec2 screen(int x, int y, int height) {
    return {static_cast<float>(x), static_cast<float>(height - y)};
}

}  // namespace

bool feedEvent(const SDL_Event& event, ui::EventSystem* events, int surfaceHeight) {
    // Tested before the null check, so that a program without a UI can still be closed.
    if (event.type == SDL_QUIT) {
        return false;
    }
    if (!events) {
        return true;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION:
            events->pointerMove(screen(event.motion.x, event.motion.y, surfaceHeight));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                events->pointerDown(screen(event.button.x, event.button.y, surfaceHeight));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                events->pointerUp(screen(event.button.x, event.button.y, surfaceHeight));
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Touchpads' two-finger scrolls arrive here too, in fractions of a notch.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            // A flipped wheel reports its amounts negated; the factor undoes that, so a flipped
            // -0.5 scrolls by 0.5.
            events->scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_KEYDOWN:
            // Keys missing from the table are dropped here; typed characters come separately as
            // SDL_TEXTINPUT.
            if (auto key = keyOf(event.key.keysym.sym)) {
                events->keyDown(*key);
            }
            break;
        case SDL_TEXTINPUT:
            events->typeText(event.text.text);
            break;
        default:
            break;
    }
    return true;
}

bool pumpEvents(ui::EventSystem* events, int surfaceHeight, bool* redraw) {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The flag is only ever raised, so the caller must clear it between calls.
        if (redraw != nullptr && event.type == SDL_WINDOWEVENT) {
            *redraw = true;
        }
        // The call stands left of &&, so events queued after a quit are still delivered, while
        // running stays false once it is.
        running = feedEvent(event, events, surfaceHeight) && running;
    }
    return running;
}

}  // namespace quorva::render
