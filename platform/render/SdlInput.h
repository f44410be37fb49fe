#pragma once

#include <SDL.h>

namespace quorva::ui {
class EventSystem;
}

namespace quorva::render {

// Hands one SDL event to the UI: mouse moves, presses and releases (touches
// arrive as mouse events), the wheel and two-finger scrolls, the keys the UI
// knows, typed text. Coordinates are
// the surface's logical pixels (y down), turned into screen coordinates
// (y up). Returns false for a request to quit. `events` may be null.
bool feedEvent(const SDL_Event& event, ui::EventSystem* events, int surfaceHeight);

// Drains SDL's event queue through feedEvent; false once quitting was asked. `redraw` (when
// given) is set when the window was shown, exposed or resized: its picture must be drawn again.
bool pumpEvents(ui::EventSystem* events, int surfaceHeight, bool* redraw = nullptr);

}  // namespace quorva::render
