#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/CellStrip.h"

namespace quorva::ui {

// The cells a recycling list has on screen. Given the visible places of a strip, it releases the
// cells whose place left the window and acquires cells for the places that entered it, so a
// cell is asked for once while it stays visible. `Cell` is a small handle type.
template <class Cell>
class RecyclingWindow {
  public:
    struct Active {
        StripCell place;
        Cell cell;
    };
    // Returns the cell for a place, or nothing (the place then stays empty).
    using Acquire = std::function<std::optional<Cell>(const StripCell&)>;
    using Release = std::function<void(const Cell&, const StripCell&)>;

    void update(const std::vector<StripCell>& visible, const Acquire& acquire,
                const Release& release) {
        std::vector<Active> kept;
        for (Active& a : active_) {
            const bool stays = std::any_of(visible.begin(), visible.end(), [&](const StripCell& v) {
                return v.cellIndex == a.place.cellIndex && v.dataIndex == a.place.dataIndex;
            });
            if (stays) {
                kept.push_back(std::move(a));
            } else {
                release(a.cell, a.place);
            }
        }
        std::vector<Active> next;
        next.reserve(visible.size());
        for (const StripCell& v : visible) {
            auto it = std::find_if(kept.begin(), kept.end(), [&](const Active& a) {
                return a.place.cellIndex == v.cellIndex;
            });
            if (it != kept.end()) {
                it->place = v;  // its start may have moved
                next.push_back(std::move(*it));
                kept.erase(it);
            } else if (std::optional<Cell> cell = acquire(v)) {
                next.push_back({v, std::move(*cell)});
            }
        }
        active_ = std::move(next);
    }

    void clear(const Release& release) {
        std::vector<Active> old = std::move(active_);
        active_.clear();
        for (const Active& a : old) {
            release(a.cell, a.place);
        }
    }

    // The shown cells from the start of the content on.
    const std::vector<Active>& active() const { return active_; }

    const Active* findData(int dataIndex) const {
        for (const Active& a : active_) {
            if (a.place.dataIndex == dataIndex) {
                return &a;
            }
        }
        return nullptr;
    }

  private:
    std::vector<Active> active_;
};

}  // namespace quorva::ui
