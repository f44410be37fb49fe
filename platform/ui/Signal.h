#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quorva::ui {

// A list of listeners called in the order they were added. Listeners may add or remove
// listeners (including themselves) while being called; removed ones are not called again and
// added ones wait for the next call.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Listener listener) {
        const Id id = ++lastId_;
        entries_.push_back({id, std::move(listener)});
        return id;
    }
    void remove(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAll() { entries_.clear(); }
    // Drops every listener and keeps only this one.
    Id replace(Listener listener) {
        removeAll();
        return add(std::move(listener));
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void operator()(Args... args) const {
        std::vector<Id> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) {
            ids.push_back(e.id);
        }
        for (const Id id : ids) {
            for (const Entry& e : entries_) {
                if (e.id == id) {
                    Listener copy = e.fn;  // the entry may go away during the call
                    copy(args...);
                    break;
                }
            }
        }
    }

  private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace quorva::ui
