#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"

namespace quorva::anim {

struct Event {
    std::string name;
    float time = 0;  // within the animation
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

// One animation played on a track.
class TrackEntry {
  public:
    using EntryCallback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const Event&)>;

    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int track() const { return track_; }
    bool loop() const { return loop_; }
    // Seconds played since the entry started (after its delay).
    float trackTime() const { return trackTime_; }
    // Seconds before the entry starts.
    float delay = 0;
    float timeScale = 1;

    // Per-entry callbacks, called before the state's listeners.
    EntryCallback onStart;
    EntryCallback onComplete;  // at the end of every cycle of a loop, once otherwise
    EntryCallback onEnd;       // replaced or cleared
    EventCallback onEvent;

  private:
    friend class AnimationState;
    const Animation* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    bool started_ = false;
    bool completed_ = false;
    float trackTime_ = 0;
    std::shared_ptr<TrackEntry> next_;
};

// Plays animations of one skeleton data on numbered tracks; later tracks
// are applied over earlier ones. Callbacks run inside update().
class AnimationState {
  public:
    using EntryListener = TrackEntry::EntryCallback;
    using EventListener = TrackEntry::EventCallback;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what the track plays (and its queue). A name the data lacks
    // changes nothing, logs a warning and returns null.
    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    // Queues an animation to start `delay` seconds after the current entry of
    // the track completes (at once on an empty track, after the delay).
    std::shared_ptr<TrackEntry> addAnimation(int track, std::string_view name, bool loop,
                                             float delay = 0);
    std::shared_ptr<TrackEntry> current(int track) const;
    void clearTrack(int track);
    void clearTracks();

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    void update(float deltaSeconds);
    void apply(Skeleton& skeleton) const;

    // Listeners for every entry; each returns an id for unsubscribe().
    int onStart(EntryListener listener);
    int onComplete(EntryListener listener);
    int onEnd(EntryListener listener);
    int onEvent(EventListener listener);
    void unsubscribe(int id);
    void clearListeners();

    const SkeletonData& data() const { return *data_; }

  private:
    enum class Kind { Start, Complete, End };
    struct Listener {
        int id;
        Kind kind;
        EntryListener entry;
        EventListener event;
    };

    std::shared_ptr<TrackEntry> makeEntry(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry>& slot(int track);
    void updateEntry(std::size_t track, float dt);
    void fireEvents(TrackEntry& entry, float from, float to, bool includeEnd);
    void fire(Kind kind, TrackEntry& entry);
    void fireEvent(TrackEntry& entry, const Event& event);
    void end(std::shared_ptr<TrackEntry> entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    float timeScale_ = 1;
};

}  // namespace quorva::anim
