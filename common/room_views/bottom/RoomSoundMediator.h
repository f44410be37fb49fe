#pragma once

#include <memory>
#include <string_view>

#include "common/models/SoundModel.h"
#include "common/room_views/bottom/RoomSoundView.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::common {

// The room sound player's mediator: passes the five sound events of its
// context to the view; play events without a RoomSoundItem are logged and
// dropped. No context binds it unless a layout does.
class RoomSoundMediator : public ioc::MediatorFor<RoomSoundView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ISoundModel> soundModel;
    std::shared_ptr<ISoundModel> roomSoundModel;
    std::shared_ptr<audio::AudioDevice> device;

  private:
    void onItem(const ioc::Event& e, std::string_view name,
                void (RoomSoundView::*play)(const RoomSoundItem&));
};

}  // namespace quorva::common
