/*
 * Connects the context's sound events to the room sound view. The three play events share onItem,
 * which checks the payload and calls the view method paired with the key; the two stop events go
 * to the view directly. The view's models and device are handed over before its Init, and onRemove
 * undoes what Init subscribed.
 */
#include "common/room_views/bottom/RoomSoundMediator.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::common {

void RoomSoundMediator::inject(ioc::Injector& injector) {
    soundModel = injector.tryGet<ISoundModel>();
    // Both pointers name the same model, so either may be null only when the other is.
    roomSoundModel = soundModel;
    device = injector.tryGet<audio::AudioDevice>();
}

void RoomSoundMediator::onItem(const ioc::Event& e, std::string_view name,
                               void (RoomSoundView::*play)(const RoomSoundItem&)) {
    if (const auto* item = e.dataAs<RoomSoundItem>()) {
        (view().*play)(*item);
    } else {
        log::warning("RoomSoundMediator:: " + std::string(name) + " without a RoomSoundItem");
    }
}

void RoomSoundMediator::onRegister() {
    auto& v = view();
    v.soundModel = soundModel;
    v.roomSoundModel = roomSoundModel;
    v.device = device;
    // Init subscribes to volume changes only if the view already has its sound model, so the
    // assignments come first.
    v.Init();
    const std::pair<const ioc::Key<SoundItem>*, void (RoomSoundView::*)(const RoomSoundItem&)>
        plays[] = {{&SoundModel::PLAY_SOUND, &RoomSoundView::PlayOneShot},
                   {&SoundModel::PLAY_SUB_SOUND, &RoomSoundView::PlaySubSound},
                   {&SoundModel::PLAY_LOOP_SOUND, &RoomSoundView::PlayLoopSound}};
    for (const auto& [key, play] : plays) {
        // Listens on the untyped key to receive the raw event: these keys are declared for
        // SoundItem, while the view needs a RoomSoundItem. The name and method are captured by
        // copy because the table is local.
        listen(dispatcher(), key->key(),
               [this, name = key->name(), play = play](const ioc::Event& e) {
                   onItem(e, name, play);
               });
    }
    listen(dispatcher(), SoundModel::STOP_SUB_SOUND, [this] { view().StopSubSound(); });
    listen(dispatcher(), SoundModel::STOP_LOOP_SOUND.key(), [this](const ioc::Event& e) {
        if (const auto name = e.text()) {
            view().StopLoopSound(std::string(*name));
        } else {
            log::warning("RoomSoundMediator:: stop_loop_sound without a name");
        }
    });
}

void RoomSoundMediator::onRemove() {
    // Takes back the volume callback, which captures the view and must not outlive it.
    view().Remove();
}

}  // namespace quorva::common
