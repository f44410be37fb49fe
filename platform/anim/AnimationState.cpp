/*
 * Plays chains of animations on numbered tracks and reports progress through callbacks. A track
 * slot holds the head of a linked queue; update() moves the heads forward in time, fires start,
 * event, complete and end notices, and puts the next entry in the slot once the head has
 * completed. apply() then only reads the times reached and writes poses. Callbacks may change
 * tracks and listeners while they run, so the stepping code looks at the slot again after firing.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"

namespace quorva::anim {
namespace {

// Cycles of a loop handled in one step at most, whatever the step.
constexpr long kMaxCyclesPerStep = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// An unknown name or a negative track gives null before anything is changed. The entry keeps a
// plain pointer into the skeleton data and does not keep that data alive.
std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation || track < 0) {
        log::warning("AnimationState " + data_->name() + " lacks the animation \"" +
                     std::string(name) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = animation;
    entry->track_ = track;
    entry->loop_ = loop;
    return entry;
}

// Setting track 3 on an empty state also makes tracks 0 to 2, as null slots. Growth can move the
// slots, so the reference must not be held across a callback or another slot() call.
std::shared_ptr<TrackEntry>& AnimationState::slot(int track) {
    const auto index = static_cast<std::size_t>(track);
    if (index >= tracks_.size()) {
        tracks_.resize(index + 1);
    }
    return tracks_[index];
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, std::string_view name,
                                                         bool loop) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) {
        return nullptr;
    }
    // The new entry is in the slot before the old one's end callbacks run, so they see it as
    // current and a track change they make is not overwritten.
    auto old = std::exchange(slot(track), entry);
    end(std::move(old));
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int track, std::string_view name,
                                                         bool loop, float delay) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) {
        return nullptr;
    }
    // The delay of a queued entry starts to count only when the entry reaches the head, because
    // update() handles heads alone.
    entry->delay = std::max(0.0f, delay);
    auto& head = slot(track);
    if (!head) {
        head = entry;
        return entry;
    }
    TrackEntry* last = head.get();
    while (last->next_) {
        last = last->next_.get();
    }
    last->next_ = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
    const auto index = static_cast<std::size_t>(track);
    return track >= 0 && index < tracks_.size() ? tracks_[index] : nullptr;
}

void AnimationState::clearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) {
        end(std::exchange(tracks_[static_cast<std::size_t>(track)], nullptr));
    }
}

void AnimationState::clearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        clearTrack(static_cast<int>(i));
    }
}

void AnimationState::end(std::shared_ptr<TrackEntry> entry) {
    if (!entry) {
        return;
    }
    entry->next_.reset();  // a queue goes with the entry it follows
    fire(Kind::End, *entry);
}

void AnimationState::update(float deltaSeconds) {
    const float dt = std::max(0.0f, deltaSeconds) * timeScale_;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        updateEntry(i, dt);
    }
}

void AnimationState::updateEntry(std::size_t track, float dt) {
    // A counted copy keeps the entry alive while callbacks replace it in the slot.
    auto entry = tracks_[track];
    if (!entry) {
        return;
    }
    float step = dt * entry->timeScale;
    if (entry->delay > 0) {
        // What is left of the step after the delay counts as playing time: a delay of 0.1 with a
        // step of 0.25 leaves -0.15, so the entry plays 0.15 at once.
        entry->delay -= step;
        if (entry->delay > 0) {
            return;
        }
        step = -entry->delay;
        entry->delay = 0;
    }
    auto replaced = [&] { return tracks_[track] != entry; };
    if (!entry->started_) {
        entry->started_ = true;
        fire(Kind::Start, *entry);
        if (replaced()) {
            return;
        }
    }
    const float before = entry->trackTime_;
    const float after = before + step;
    entry->trackTime_ = after;
    const float duration = entry->animation().duration;
    bool completedNow = false;

    if (duration <= 0) {
        if (!entry->completed_ || entry->loop_) {
            fireEvents(*entry, 0, 0, true);
            completedNow = true;
        }
    } else if (entry->loop_) {
        // Splits the step at the cycle borders. With duration 1, going from 0.8 to 2.3 gives the
        // windows 0.8 to 1, 0 to 1 and 0 to 0.3, with a Complete after each of the first two.
        // Cycles past the cap get no window of their own, though trackTime_ has taken the whole
        // step.
        const long first = static_cast<long>(std::floor(before / duration));
        const long last =
            std::min(static_cast<long>(std::floor(after / duration)), first + kMaxCyclesPerStep);
        for (long c = first; c <= last && !replaced(); ++c) {
            const float lo = c == first ? before - static_cast<float>(c) * duration : 0;
            const bool closes = c < last;
            const float hi = closes ? duration : after - static_cast<float>(c) * duration;
            fireEvents(*entry, lo, hi, closes);
            if (closes && !replaced()) {
                entry->completed_ = true;
                fire(Kind::Complete, *entry);
                completedNow = true;
            }
        }
        completedNow = completedNow && !replaced();
    } else if (before < duration) {
        const bool closes = after >= duration;
        fireEvents(*entry, before, std::min(after, duration), closes);
        completedNow = closes;
    }
    if (replaced()) {
        return;
    }
    if (completedNow && !entry->loop_) {
        entry->completed_ = true;
        fire(Kind::Complete, *entry);
        if (replaced()) {
            return;
        }
    }
    // Checked after Complete, so an entry queued from that callback takes over in the same update;
    // its own time starts to run with the next one. A loop stays completed after its first cycle,
    // so an entry queued later follows on the next update.
    if (entry->completed_ && entry->next_) {
        auto next = entry->next_;
        tracks_[track] = next;
        end(entry);
    }
}

// Windows include their start and leave out their end, so a key on the border of two steps fires
// once. Only a closing window takes its end too, for a key exactly at the duration.
void AnimationState::fireEvents(TrackEntry& entry, float from, float to, bool includeEnd) {
    const auto track = static_cast<std::size_t>(entry.track_);
    for (const auto& key : entry.animation().events) {
        const bool inside = key.time >= from && (key.time < to || (includeEnd && key.time <= to));
        if (!inside) {
            continue;
        }
        fireEvent(entry, Event{key.name, key.time, key.intValue, key.floatValue, key.text});
        if (tracks_[track].get() != &entry) {
            return;
        }
    }
}

void AnimationState::fire(Kind kind, TrackEntry& entry) {
    const TrackEntry::EntryCallback* own = kind == Kind::Start      ? &entry.onStart
                                           : kind == Kind::Complete ? &entry.onComplete
                                                                    : &entry.onEnd;
    if (*own) {
        auto callback = *own;  // the callback may replace itself
        callback(entry);
    }
    // The copy lets listeners subscribe or unsubscribe during the call; one removed now still gets
    // this notice.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        // Event listeners are stored with Kind::Start and an empty entry function, so the kind
        // alone does not tell them apart.
        if (l.kind == kind && l.entry) {
            l.entry(entry);
        }
    }
}

void AnimationState::fireEvent(TrackEntry& entry, const Event& event) {
    if (entry.onEvent) {
        auto callback = entry.onEvent;
        callback(entry, event);
    }
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        if (l.event) {
            l.event(entry, event);
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const auto& entry : tracks_) {
        // A delayed entry leaves the pose alone until it starts.
        if (entry && entry->started_) {
            skeleton.apply(entry->animation(), entry->trackTime_, entry->loop_);
        }
    }
}

int AnimationState::onStart(EntryListener listener) {
    listeners_.push_back({nextListener_, Kind::Start, std::move(listener), {}});
    return nextListener_++;
}

int AnimationState::onComplete(EntryListener listener) {
    listeners_.push_back({nextListener_, Kind::Complete, std::move(listener), {}});
    return nextListener_++;
}

int AnimationState::onEnd(EntryListener listener) {
    listeners_.push_back({nextListener_, Kind::End, std::move(listener), {}});
    return nextListener_++;
}

int AnimationState::onEvent(EventListener listener) {
    listeners_.push_back({nextListener_, Kind::Start, {}, std::move(listener)});
    return nextListener_++;
}

void AnimationState::unsubscribe(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void AnimationState::clearListeners() {
    listeners_.clear();
}

}  // namespace quorva::anim
