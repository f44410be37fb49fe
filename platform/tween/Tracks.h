#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/tween/Track.h"
#include "platform/tween/ValueTraits.h"

namespace quorva::tween {

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(const T&)>;

// How a value track finds its two ends when it begins.
enum class EndMode {
    To,      // from the current value to the given one
    From,    // from the given value (set at once) to the current one
    By,      // from the current value by the given change
    TurnTo,  // to the given angles, the shortest way round
};

template <typename T>
class ValueTrack final : public Track {
  public:
    ValueTrack(Getter<T> get, Setter<T> set, T value, EndMode mode)
        : get_(std::move(get)), set_(std::move(set)), value_(value), mode_(mode) {}

    void begin() override {
        using Tr = ValueTraits<T>;
        const T current = get_();
        switch (mode_) {
            case EndMode::To:
                start_ = current;
                end_ = value_;
                break;
            case EndMode::From:
                start_ = value_;
                end_ = current;
                set_(start_);
                break;
            case EndMode::By:
                start_ = current;
                end_ = Tr::add(current, value_);
                break;
            case EndMode::TurnTo:
                start_ = current;
                end_ = Tr::add(current, Tr::shortestTurn(Tr::sub(value_, current)));
                break;
        }
    }
    void apply(double eased) override { set_(lerp(start_, end_, eased)); }
    void nextCycle() override {
        using Tr = ValueTraits<T>;
        const T change = Tr::sub(end_, start_);
        start_ = end_;
        end_ = Tr::add(end_, change);
    }

  private:
    Getter<T> get_;
    Setter<T> set_;
    T value_;
    EndMode mode_;
    T start_{};
    T end_{};
};

// Straight segments from the current value through the points, at an even
// speed along the whole path.
template <typename T>
class PathTrack final : public Track {
  public:
    PathTrack(Getter<T> get, Setter<T> set, std::vector<T> points)
        : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)) {}

    void begin() override {
        nodes_.clear();
        nodes_.push_back(get_());
        nodes_.insert(nodes_.end(), points_.begin(), points_.end());
        lengths_.assign(1, 0.0);
        for (std::size_t i = 1; i < nodes_.size(); ++i) {
            const double step =
                ValueTraits<T>::length(ValueTraits<T>::sub(nodes_[i], nodes_[i - 1]));
            lengths_.push_back(lengths_.back() + step);
        }
    }
    void apply(double eased) override {
        if (nodes_.size() == 1 || lengths_.back() <= 0.0) {
            set_(nodes_.back());
            return;
        }
        const double at = eased * lengths_.back();
        std::size_t i = 1;
        while (i + 1 < nodes_.size() && lengths_[i] < at) {
            ++i;
        }
        const double span = lengths_[i] - lengths_[i - 1];
        const double local = span > 0.0 ? (at - lengths_[i - 1]) / span : 1.0;
        set_(lerp(nodes_[i - 1], nodes_[i], local));
    }

  private:
    Getter<T> get_;
    Setter<T> set_;
    std::vector<T> points_;
    std::vector<T> nodes_;
    std::vector<double> lengths_;
};

// Shakes the value away from its start by up to `amount` and back. `vibrato`
// adds oscillations; `elasticity` (0..1) sets how far the swings go past the
// start on the other side. Ends exactly at the start.
template <typename T>
class PunchTrack final : public Track {
  public:
    PunchTrack(Getter<T> get, Setter<T> set, T amount, int vibrato, double elasticity)
        : get_(std::move(get)),
          set_(std::move(set)),
          amount_(amount),
          lobes_(2 * (vibrato < 0 ? 0 : vibrato) + 1),
          elasticity_(elasticity) {}

    void begin() override { origin_ = get_(); }
    void apply(double eased) override {
        if (eased <= 0.0 || eased >= 1.0) {
            set_(origin_);
            return;
        }
        double swing = std::sin(std::numbers::pi * lobes_ * eased);
        if (lobes_ > 1) {
            swing *= 1.0 - eased;
        }
        if (swing < 0.0) {
            swing *= elasticity_;
        }
        set_(ValueTraits<T>::add(origin_, ValueTraits<T>::scale(amount_, swing)));
    }

  private:
    Getter<T> get_;
    Setter<T> set_;
    T amount_;
    int lobes_;
    double elasticity_;
    T origin_{};
};

// Changes nothing: a plain wait.
class IdleTrack final : public Track {
  public:
    void begin() override {}
    void apply(double) override {}
};

}  // namespace quorva::tween
