#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/photopicker/IPhotoPicker.h"

namespace quorva::photopicker {

// The notification list shared by the pickers: queues notifications and
// hands them to the subscribers in poll(). A subscriber dropped while a
// notification is being delivered hears no more of it.
class PickerHub {
  public:
    PickerHub();

    Subscription subscribe(PickerHandlers handlers);
    void selected(std::string path, int orientation);
    void loaded(std::string path, image::Image picture, int orientation);
    void error(std::string text);
    void cancelled();
    void poll();
    std::size_t subscribers() const;

  private:
    struct Entry {
        int id;
        PickerHandlers handlers;
    };
    struct Note {
        enum class Kind { Selected, Loaded, Error, Cancelled } kind;
        std::string text;
        image::Image picture;
        int orientation = 0;
    };
    struct State {
        int next = 0;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    void deliver(const Note& note);

    std::shared_ptr<State> state_;
    std::deque<Note> queue_;
};

}  // namespace quorva::photopicker
