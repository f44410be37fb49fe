#pragma once

#include <string>
#include <string_view>

#include "platform/ui/EventSystem.h"

namespace quorva::engine {
class GameObject;
class Scene;
}  // namespace quorva::engine

namespace quorva::ui {

// Acts on the UI as a player would, through the event system: elements are found by their path
// from a scene root ("Canvas/LoginPrefab/BtnLogin") and pressed at their centre, so an element
// covered by another is not reached. Used by tests and by the scripted run.
class UiDriver {
  public:
    UiDriver(engine::Scene& scene, EventSystem& events) : scene_(scene), events_(events) {}

    // The element at a path (first segment: a root's name), active or not; none when missing.
    // A segment "Name[n]" is the n-th child of that name, from 0.
    engine::GameObject* find(std::string_view path) const;

    // Each returns false (and does nothing) when the element is missing or not active, or when
    // the press would land outside it.
    bool click(std::string_view path);
    bool press(std::string_view path);    // pointer down only
    bool release(std::string_view path);  // pointer up over the element
    bool hover(std::string_view path);
    // Presses on the element, moves by `delta` pixels in `steps` moves and releases.
    bool drag(std::string_view path, Vec2 delta, int steps = 5);
    // Clicks the field (taking the caret) and types the text.
    bool type(std::string_view path, std::string_view text);
    void pressKey(Key key) { events_.keyDown(key); }
    // Clicks a screen point, whatever lies there (e.g. outside an open drop-down list).
    void clickAt(Vec2 screen);
    // Opens the drop-down at the path and clicks its option row, as a player picks a choice.
    bool choose(std::string_view dropdownPath, int option);

    // The text shown by the first text at or under the element; empty when none.
    std::string textOf(std::string_view path) const;

  private:
    bool reachable(std::string_view path, Vec2& at) const;
    bool reachable(engine::GameObject* target, std::string_view what, Vec2& at) const;

    engine::Scene& scene_;
    EventSystem& events_;
};

}  // namespace quorva::ui
