/*
 * Works out where cells of varying size lie along a scroll axis and which of them a viewport
 * shows. reset() stores the sizes and precomputes each start, and the queries read those. A
 * looping strip keeps the same single round of starts and shifts it by whole loop lengths, so cell
 * indices and positions may run negative or past the last cell.
 */
#include "platform/ui/CellStrip.h"

#include <algorithm>
#include <cmath>

namespace quorva::ui {

void CellStrip::reset(std::vector<double> sizes, double spacing, double padStart, double padEnd) {
    sizes_ = std::move(sizes);
    for (double& s : sizes_) {
        s = std::max(0.0, s);
    }
    spacing_ = spacing;
    padStart_ = padStart;
    padEnd_ = padEnd;
    starts_.resize(sizes_.size());
    double cursor = padStart_;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        starts_[i] = cursor;
        // Sizes 10 and 20 with spacing 5 and start padding 3 start at 3 and 18.
        cursor += sizes_[i] + spacing_;
    }
}

double CellStrip::sizeOf(int dataIndex) const {
    return dataIndex >= 0 && dataIndex < count() ? sizes_[static_cast<std::size_t>(dataIndex)]
                                                 : 0.0;
}

double CellStrip::startOf(int dataIndex) const {
    if (sizes_.empty()) {
        return padStart_;
    }
    const int i = std::clamp(dataIndex, 0, count() - 1);
    return starts_[static_cast<std::size_t>(i)];
}

double CellStrip::contentSize() const {
    if (sizes_.empty()) {
        return padStart_ + padEnd_;
    }
    return starts_.back() + sizes_.back() + padEnd_;
}

double CellStrip::loopLength() const {
    if (sizes_.empty()) {
        return 0;
    }
    // The padding lies outside the loop: for the sizes above, 18 + 20 + 5 - 3 = 40.
    return starts_.back() + sizes_.back() + spacing_ - padStart_;
}

double CellStrip::maxPosition(double viewport) const {
    return std::max(0.0, contentSize() - viewport);
}

std::vector<StripCell> CellStrip::visible(double position, double viewport) const {
    std::vector<StripCell> out;
    if (sizes_.empty() || viewport <= 0) {
        return out;
    }
    const double end = position + viewport;
    if (!looping_) {
        // First cell whose end lies past the position.
        auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
        // upper_bound finds the first start past the position, so the cell before it may still
        // reach into view.
        std::size_t i =
            it == starts_.begin() ? 0 : static_cast<std::size_t>(it - starts_.begin() - 1);
        for (; i < sizes_.size() && starts_[i] < end; ++i) {
            if (starts_[i] + sizes_[i] > position) {
                out.push_back(
                    {static_cast<std::int64_t>(i), static_cast<int>(i), starts_[i], sizes_[i]});
            }
        }
        return out;
    }
    const double loop = loopLength();
    // Without a positive length the rounds would not advance and the walk below might never reach
    // the end.
    if (loop <= 0) {
        return out;
    }
    // floor, unlike a plain cast, puts positions before the first cell in round -1.
    const double round = std::floor((position - padStart_) / loop);
    const double base = padStart_ + round * loop;
    const auto n = static_cast<std::int64_t>(sizes_.size());
    auto roundIndex = static_cast<std::int64_t>(round);
    // Walk from the round that holds `position` until the viewport is covered.
    for (std::int64_t k = roundIndex * n;; ++k) {
        // Division rounded down for negative k: with n = 3, k = -1 gives round -1 and data index
        // 2.
        const std::int64_t r = k >= 0 ? k / n : -((-k + n - 1) / n);
        const auto data = static_cast<std::size_t>(k - r * n);
        const double start =
            base + static_cast<double>(r - roundIndex) * loop + (starts_[data] - padStart_);
        if (start >= end) {
            break;
        }
        if (start + sizes_[data] > position) {
            out.push_back({k, static_cast<int>(data), start, sizes_[data]});
        }
    }
    return out;
}

double CellStrip::positionFor(int dataIndex, double viewport, double viewportOffset,
                              double cellOffset, double from, bool shortest) const {
    if (sizes_.empty()) {
        return 0;
    }
    const int i = std::clamp(dataIndex, 0, count() - 1);
    // Both offsets at 0.5 centre the cell: start 100, size 20 and viewport 60 give 100 + 10 - 30 =
    // 80.
    const double target = startOf(i) + cellOffset * sizeOf(i) - viewportOffset * viewport;
    if (!looping_) {
        return std::clamp(target, 0.0, maxPosition(viewport));
    }
    const double loop = loopLength();
    if (!shortest || loop <= 0) {
        return target;
    }
    // Whole loops leave the view unchanged, so the nearest is taken: loop 40, target 10 and from
    // 95 give 2 rounds, hence 90.
    const double rounds = std::round((from - target) / loop);
    return target + rounds * loop;
}

}  // namespace quorva::ui
