#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "lobby/shell/SoundView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::lobby {

// Plays what the sound model announces on the main context's dispatcher.
// Data of the wrong kind plays nothing and is logged once per event.
class SoundMediator : public ioc::MediatorFor<SoundView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<audio::AudioDevice> device;

  private:
    void onItem(const ioc::Event& e, std::string_view name,
                void (SoundView::*play)(const common::SoundItem&));
    void refuse(std::string_view name);

    std::set<std::string, std::less<>> refused_;
};

}  // namespace quorva::lobby
