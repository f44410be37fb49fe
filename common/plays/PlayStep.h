#pragma once

#include <string_view>

namespace quorva::common::play {

// One step of a play after the lobby. Screens are found by name in any live
// context's screen registry; elements by their path below the screen. The
// texts point at storage that outlives the play (literals, named constants).
struct PlayStep {
    enum class Act {
        Click,       // click screen/element once it can be reached
        Type,        // click the field screen/element and type text
        Await,       // wait until the screen is up
        AwaitGone,   // wait until the screen has gone
        AwaitEvent,  // wait until any context dispatches the event `screen` names
        Open,        // add the screen by name on the main context, for a screen no
                     // built control opens yet
        Snapshot,    // once the screen has settled, a picture named after `screen`
                     // beside the play's screenshot
        Press,       // pointer down on screen/element, held
        Hover,       // move the pointer (held or not) over screen/element
        Release,     // pointer up over screen/element
        ScrollEnd,   // scroll the list (or scroll area) at screen/element to its end, as a
                     // fling would
        Hold,        // wait `text` seconds
        AwaitDrawn,  // wait until the video image at screen/element has shown changing
                     // frames for `text` seconds
    };
    Act act = Act::Click;
    std::string_view screen;
    std::string_view element;
    std::string_view text;
};

// Short forms for the steps of a play.
constexpr PlayStep Click(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Click, screen, element, {}};
}
constexpr PlayStep Type(std::string_view screen, std::string_view element, std::string_view text) {
    return {PlayStep::Act::Type, screen, element, text};
}
constexpr PlayStep Await(std::string_view screen) {
    return {PlayStep::Act::Await, screen, {}, {}};
}
constexpr PlayStep AwaitGone(std::string_view screen) {
    return {PlayStep::Act::AwaitGone, screen, {}, {}};
}
constexpr PlayStep AwaitEvent(std::string_view event) {
    return {PlayStep::Act::AwaitEvent, event, {}, {}};
}
constexpr PlayStep Press(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Press, screen, element, {}};
}
constexpr PlayStep Hover(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Hover, screen, element, {}};
}
constexpr PlayStep Release(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::Release, screen, element, {}};
}
constexpr PlayStep ScrollEnd(std::string_view screen, std::string_view element) {
    return {PlayStep::Act::ScrollEnd, screen, element, {}};
}
constexpr PlayStep Open(std::string_view screen) {
    return {PlayStep::Act::Open, screen, {}, {}};
}
constexpr PlayStep Hold(std::string_view seconds) {
    return {PlayStep::Act::Hold, {}, {}, seconds};
}
constexpr PlayStep AwaitDrawn(std::string_view screen, std::string_view element,
                              std::string_view seconds) {
    return {PlayStep::Act::AwaitDrawn, screen, element, seconds};
}
// An empty label writes the play's own screenshot (FILE.png), which the end
// then keeps.
constexpr PlayStep Snapshot(std::string_view label) {
    return {PlayStep::Act::Snapshot, label, {}, {}};
}

}  // namespace quorva::common::play
