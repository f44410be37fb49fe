/*
 * Hands notifications to subscribers in poll() rather than inside the call that reports them. The
 * four reporting calls append a Note to queue_; poll() takes the queue over and deliver() walks
 * the subscribers once for each note, in the order the notes came. The subscriber list sits in a
 * shared State, apart from the hub itself, and nothing here locks, so one thread should make all
 * the calls.
 */
#include "platform/photopicker/PickerHub.h"

#include <algorithm>

namespace quorva::photopicker {

PickerHub::PickerHub() : state_(std::make_shared<State>()) {}

Subscription PickerHub::subscribe(PickerHandlers handlers) {
    const int id = state_->next++;
    state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handlers)}));
    // The weak pointer lets this callback run after the hub is gone: lock() then gives null and
    // there is nothing to erase.
    return Subscription([weak = std::weak_ptr<State>(state_), id] {
        if (auto state = weak.lock()) {
            std::erase_if(state->entries, [id](const auto& e) { return e->id == id; });
        }
    });
}

void PickerHub::selected(std::string path, int orientation) {
    queue_.push_back({Note::Kind::Selected, std::move(path), {}, orientation});
}

void PickerHub::loaded(std::string path, image::Image picture, int orientation) {
    queue_.push_back({Note::Kind::Loaded, std::move(path), std::move(picture), orientation});
}

void PickerHub::error(std::string text) {
    queue_.push_back({Note::Kind::Error, std::move(text), {}, 0});
}

void PickerHub::cancelled() {
    queue_.push_back({Note::Kind::Cancelled, {}, {}, 0});
}

std::size_t PickerHub::subscribers() const {
    return state_->entries.size();
}

void PickerHub::poll() {
    // Only what was queued before this poll; what handlers queue waits a frame.
    std::deque<Note> due;
    due.swap(queue_);
    for (const auto& note : due) {
        deliver(note);
    }
}

void PickerHub::deliver(const Note& note) {
    // The copy shares ownership of the entries, so a handler may subscribe or unsubscribe, even
    // itself, without breaking this loop or destroying the function being run. A subscriber added
    // here first hears the next note.
    const auto snapshot = state_->entries;
    for (const auto& entry : snapshot) {
        const bool live = std::find(state_->entries.begin(), state_->entries.end(), entry) !=
                          state_->entries.end();
        if (!live) {
            continue;
        }
        const auto& h = entry->handlers;
        switch (note.kind) {
            case Note::Kind::Selected:
                if (h.selected)
                    h.selected(note.text, note.orientation);
                break;
            case Note::Kind::Loaded:
                if (h.loaded)
                    h.loaded(note.text, note.picture, note.orientation);
                break;
            case Note::Kind::Error:
                if (h.error)
                    h.error(note.text);
                break;
            case Note::Kind::Cancelled:
                if (h.cancelled)
                    h.cancelled();
                break;
        }
    }
}

}  // namespace quorva::photopicker
