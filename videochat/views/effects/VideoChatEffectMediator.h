#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/IRandom.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "protocol/shared/UserItem.h"
#include "videochat/views/effects/LikeEffectView.h"
#include "videochat/views/effects/VideoChatEffectView.h"

namespace quorva::videochat {

// Base of an effect view's mediator: hands the view the room's random source,
// plays each singer gift ("Show_Gift_To_Singer") on it and empties its pool
// when it goes. `V` has Init(), ShowGiftForSinger(item), Remove() and a
// `random`; the log names the mediator.
template <class V>
class SingerGiftEffectMediator : public ioc::MediatorFor<V> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<protocol::RoomItem> RoomItem;
    std::shared_ptr<engine::IRandom> random;

  protected:
    explicit SingerGiftEffectMediator(std::string_view name) : name_(name) {}

  private:
    std::string_view name_;
};

// Plays the particle effect of each singer gift.
class VideoChatEffectMediator : public SingerGiftEffectMediator<VideoChatEffectView> {
  public:
    VideoChatEffectMediator() : SingerGiftEffectMediator("VideoChatEffectMediator") {}
};

// Plays the like effect of each singer gift.
class LikeEffectMediator : public SingerGiftEffectMediator<LikeEffectView> {
  public:
    LikeEffectMediator() : SingerGiftEffectMediator("LikeEffectMediator") {}
};

}  // namespace quorva::videochat
