/*
 * Turns sound events on the context's dispatcher into calls on the sound view. Play events carry a
 * SoundItem and pass through onItem(), which checks the type; stopping a loop needs only a name as
 * text. The view gets its model and device before Init(), and onRemove() undoes what Init()
 * attached.
 */
#include "lobby/shell/SoundMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::lobby {

using common::SoundModel;

void SoundMediator::inject(ioc::Injector& injector) {
    soundModel = injector.get<common::ISoundModel>();
    // May be null: the view then loads nothing, but the listeners are still added.
    device = injector.tryGet<audio::AudioDevice>();
}

void SoundMediator::refuse(std::string_view name) {
    // second is true only for a name new to the set, so one bad event's warning does not silence
    // another's.
    if (refused_.emplace(name).second) {
        log::warning("SoundMediator:: " + std::string(name) + " without its data; nothing plays");
    }
}

void SoundMediator::onItem(const ioc::Event& e, std::string_view name,
                           void (SoundView::*play)(const common::SoundItem&)) {
    if (const auto* item = e.dataAs<common::SoundItem>()) {
        (view().*play)(*item);
    } else {
        refuse(name);
    }
}

void SoundMediator::onRegister() {
    view().soundModel = soundModel;
    view().device = device;
    if (!device) {
        log::warning("SoundMediator:: no audio device; nothing plays");
    }
    view().Init();
    listen(dispatcher(), SoundModel::PLAY_SOUND.key(), [this](const ioc::Event& e) {
        onItem(e, SoundModel::PLAY_SOUND.name(), &SoundView::PlaySound);
    });
    listen(dispatcher(), SoundModel::PLAY_SUB_SOUND.key(), [this](const ioc::Event& e) {
        onItem(e, SoundModel::PLAY_SUB_SOUND.name(), &SoundView::PlaySubSound);
    });
    listen(dispatcher(), SoundModel::PLAY_LOOP_SOUND.key(), [this](const ioc::Event& e) {
        onItem(e, SoundModel::PLAY_LOOP_SOUND.name(), &SoundView::PlayLoopSound);
    });
    listen(dispatcher(), SoundModel::STOP_SUB_SOUND, [this] { view().StopSubSound(); });
    // A closed room's sounds are not kept decoded.
    listen(dispatcher(), common::QRContextEvent::REMOVE.key(),
           [this](const ioc::Event&) { view().ReleaseIdleClips(); });
    listen(dispatcher(), SoundModel::STOP_LOOP_SOUND.key(), [this](const ioc::Event& e) {
        if (const auto name = e.text()) {
            view().StopLoopSound(std::string(*name));
        } else {
            refuse(SoundModel::STOP_LOOP_SOUND.name());
        }
    });
}

void SoundMediator::onRemove() {
    // The volume callback points at the view, so it must not outlive it.
    view().Remove();
}

}  // namespace quorva::lobby
