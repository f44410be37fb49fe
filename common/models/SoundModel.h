/*
 * Declares the sound service: requests by name go in, and events carrying the clip come out.
 * SoundModel looks names up through a map that outlives it and sends each result as a SoundItem
 * under the key for that kind of playback. Volume takes another path, from the settings store to
 * callbacks registered in VolumeChange. Injection must come before any play or stop call, and Init
 * sets the starting values.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/IKeyValueStore.h"

namespace quorva::common {

using ClipPtr = std::optional<assets::AudioClip>;

// The data of the play events.
struct SoundItem {
    // Name and clip are taken by value and moved in, so a caller that moves its clip avoids a
    // copy.
    SoundItem(std::string name, ClipPtr clip, bool isLoop, float timeLoop)
        : name(std::move(name)), clip(std::move(clip)), isLoop(isLoop), timeLoop(timeLoop) {}

    std::string name;
    ClipPtr clip;
    bool isLoop = false;
    // Passed on unchanged from Play; sub and loop sounds send 0.
    float timeLoop = 0;
};

// The clips found so far by sound name, for the whole run; an entry may hold
// none (not found yet).
struct ClipSourceStatic {
    // Returns one map, created on first use and shared by every SoundModel, so a clip found by one
    // is there for the others.
    static std::map<std::string, ClipPtr>& ClipDict();
};

// Callbacks run when the volume changes; the sound screens add theirs while open.
class VolumeChange {
  public:
    using Id = std::uint64_t;
    // Keep the returned id: it is the only way to remove the callback.
    Id add(std::function<void()> callback);
    // An unknown id changes nothing. Remove a callback before anything it refers to is destroyed,
    // since invoke would still call it.
    void remove(Id id);
    bool empty() const { return callbacks_.empty(); }
    // Walks a copy, so callbacks added or removed during a round count from the next one.
    void invoke() const;

  private:
    // Kept in the order added, which is also the order of the calls.
    std::vector<std::pair<Id, std::function<void()>>> callbacks_;
    // Starts at 1 and only grows, so a removed id is not handed out again and 0 is free to mean
    // none.
    Id next_ = 1;
};

// The play requests return nothing, so a caller does not learn from them that a clip was missing.
class ISoundModel {
  public:
    virtual ~ISoundModel() = default;

    virtual void Play(const std::string& soundName, bool isLoop, float timeLoop) = 0;
    virtual void PlaySubSound(const std::string& soundName) = 0;
    virtual void StopSubSound() = 0;
    virtual void PlayLoop(const std::string& soundName) = 0;
    virtual void StopLoopSound(const std::string& soundName) = 0;
    virtual bool IsSoundOn() const = 0;
    virtual void IsSoundOn(bool on) = 0;
    virtual float Volume() const = 0;
    virtual void Volume(float volume) = 0;
    virtual VolumeChange& OnVolumeChange() = 0;
    // Until this runs, IsSoundOn is false unless set by hand, and a volume never stored reads as 0
    // rather than 0.5.
    virtual void Init() = 0;
    virtual std::map<std::string, ClipPtr>& ClipDict() = 0;
};

// Finds clips by name in the loaded packs and announces what is to be played
// on its dispatcher; the sound player screen plays them.
class SoundModel : public ISoundModel {
  public:
    // Each key fixes the type its event carries, so a listener must expect the same type as the
    // dispatch sends.
    static constexpr ioc::Key<SoundItem> PLAY_SOUND{"play_sound"};
    static constexpr ioc::Key<SoundItem> PLAY_SUB_SOUND{"play_sub_sound"};
    static constexpr ioc::Key<SoundItem> PLAY_LOOP_SOUND{"play_loop_sound"};
    // Carries no name, unlike STOP_LOOP_SOUND, which says which loop is to end.
    static constexpr ioc::Key<> STOP_SUB_SOUND{"stop_sub_sound"};
    static constexpr ioc::Key<std::string> STOP_LOOP_SOUND{"stop_loop_sound"};
    static constexpr ioc::Key<float> CHANGE_VOLUME{"change_volume"};
    static constexpr std::string_view VOLUME_KEY = "volume";

    // The names from here on are string_views, while the play methods take a std::string, so a
    // caller converts explicitly, as in Play(std::string(SOUND_CLICK), false, 0).
    static constexpr std::string_view SICBO_PLACE_YOUR_BET = "voice_placeyourbets";
    static constexpr std::string_view SICBO_PLEASE_START = "voice_pleasestart";
    static constexpr std::string_view SICBO_PLEASE_STOP = "voice_pleasestop";
    static constexpr std::string_view SICBO_PLEASE_WAIT = "voice_pleasewait";
    static constexpr std::string_view TIENLEN_CHET_MAY_CHUA = "voice_chetmaychua";
    static constexpr std::string_view TIENLEN_CHO_MAY_CHUA = "voice_chomaychua";
    static constexpr std::string_view TIENLEN_HEO_NE = "voice_heone";
    static constexpr std::string_view TEXAS_HIGH_CARD = "voice_highcard_win";
    static constexpr std::string_view TEXAS_ONE_PAIR = "voice_onepair_win";
    static constexpr std::string_view TEXAS_TWO_PAIR = "voice_twopair_win";
    static constexpr std::string_view TEXAS_THREE_OF_A_KIND = "voice_threeofakind_win";
    static constexpr std::string_view TEXAS_STRAIGHT = "voice_straight_win";
    static constexpr std::string_view TEXAS_FLUSH = "voice_flush_win";
    static constexpr std::string_view TEXAS_FULL_HOUSE = "voice_fullhouse_win";
    static constexpr std::string_view TEXAS_FOUR_OF_A_KIND = "voice_fourofakind_win";
    static constexpr std::string_view TEXAS_STRAIGHT_FLUSH = "voice_straightflush_win";
    static constexpr std::string_view TEXAS_ROYAL_FLUSH = "voice_royalflush_win";
    static constexpr std::string_view TEXAS_PRE_FLOP = "voice_preflop";
    static constexpr std::string_view TEXAS_FLOP = "voice_flop";
    static constexpr std::string_view TEXAS_TURN = "voice_turn";
    static constexpr std::string_view TEXAS_RIVER = "voice_river";
    static constexpr std::string_view TEXAS_SHOW_DOWN = "voice_showdown";
    static constexpr std::string_view SOUND_ALL_IN = "all_in";
    static constexpr std::string_view SOUND_BAO_LOI = "bao_loi";
    static constexpr std::string_view SOUND_BUYIN = "buyin";
    static constexpr std::string_view SOUND_CARD_DEALING = "card_dealing";
    static constexpr std::string_view SOUND_CARD_FLIP = "card_flip";
    static constexpr std::string_view SOUND_CHECK = "check";
    static constexpr std::string_view SOUND_CHIP = "chip";
    static constexpr std::string_view SOUND_CLICK = "click";
    static constexpr std::string_view SOUND_DICE_KQ = "dice_kq";
    static constexpr std::string_view SOUND_MESSAGES = "messages";
    static constexpr std::string_view SOUND_NOTIF = "notif";
    static constexpr std::string_view SOUND_OVER = "over";
    static constexpr std::string_view SOUND_SHAKE_DICE = "shake_dice";
    static constexpr std::string_view SOUND_SORT_CARD = "sort_card";
    static constexpr std::string_view SOUND_TIME_COUNTER = "time_counter";
    static constexpr std::string_view SOUND_WIN1 = "win1";
    // Holds a real name, not an empty string, so playing it still looks up a clip.
    static constexpr std::string_view SOUND_EMPTY = "click1";
    static constexpr std::string_view SOUND_SLOT_BONUS = "slot_bonus";
    static constexpr std::string_view SOUND_SLOT_SCATTER = "slot_scatter";
    static constexpr std::string_view SOUND_SLOT_SPIN_START = "slot_spin_start";
    static constexpr std::string_view SOUND_SLOT_SPIN_STOP = "slot_spin_stop";
    static constexpr std::string_view SOUND_SLOT_WIN = "slot_win";

    void inject(ioc::Injector& injector) {
        assetBundleModel = injector.get<IAssetBundleModel>();
        dispatcher = injector.get<ioc::EventDispatcher>();
        // The store is optional, hence tryGet and the null checks on settings; the two above are
        // used unchecked.
        settings = injector.tryGet<settings::IKeyValueStore>();
    }

    void Play(const std::string& soundName, bool isLoop, float timeLoop) override;
    void PlaySubSound(const std::string& soundName) override;
    void StopSubSound() override;
    void PlayLoop(const std::string& soundName) override;
    void StopLoopSound(const std::string& soundName) override;
    bool IsSoundOn() const override { return _isSoundOn; }
    void IsSoundOn(bool on) override { _isSoundOn = on; }
    float Volume() const override;
    // Stores the value as given; the range applies on reading, so a stored 1.5 comes back as 1.
    void Volume(float volume) override;
    VolumeChange& OnVolumeChange() override { return onVolumeChange_; }
    void Init() override;
    std::map<std::string, ClipPtr>& ClipDict() override { return clipDict_; }

    std::shared_ptr<IAssetBundleModel> assetBundleModel;
    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<settings::IKeyValueStore>
        settings;  // the device settings; none: volume 0, not kept

  private:
    // Can be const although it may load a clip, because it writes to the shared static map and not
    // to a member.
    ClipPtr clip(const std::string& soundName) const;

    // Only a stored flag: the play methods do not consult it, so a caller that wants silence must
    // check it.
    bool _isSoundOn = false;
    // Separate from the shared map: clip neither reads nor fills it, and Init empties it.
    std::map<std::string, ClipPtr> clipDict_;
    // The callbacks receive no value and have to read Volume themselves.
    VolumeChange onVolumeChange_;
};

}  // namespace quorva::common
