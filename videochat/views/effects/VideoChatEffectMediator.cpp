#include "videochat/views/effects/VideoChatEffectMediator.h"

#include <string>

#include "platform/log/Log.h"
#include "videochat/VideoChatEvent.h"

namespace quorva::videochat {
namespace {

std::string roomOf(const std::shared_ptr<protocol::RoomItem>& room) {
    return room ? room->RoomID.value_or("-") : std::string("-");
}

}  // namespace

void VideoChatEffectMediator::inject(ioc::Injector& injector) {
    RoomItem = injector.tryGet<protocol::RoomItem>();
    random = injector.tryGet<engine::IRandom>();
}

void VideoChatEffectMediator::onRegister() {
    log::info("VideoChatEffectMediator:: room " + roomOf(RoomItem));
    auto& v = view();
    if (random) {
        v.random = random;
    }
    listen(dispatcher(), VideoChatEvent::Show_Gift_To_Singer,
           [this](const protocol::videochat::VideoChatGiftItem& item) {
               view().ShowGiftForSinger(item);
           });
    v.Init();
}

void VideoChatEffectMediator::onRemove() {
    view().Remove();
    ioc::MediatorFor<VideoChatEffectView>::onRemove();
}

void LikeEffectMediator::inject(ioc::Injector& injector) {
    RoomItem = injector.tryGet<protocol::RoomItem>();
    random = injector.tryGet<engine::IRandom>();
}

void LikeEffectMediator::onRegister() {
    log::info("LikeEffectMediator:: room " + roomOf(RoomItem));
    auto& v = view();
    if (random) {
        v.random = random;
    }
    listen(dispatcher(), VideoChatEvent::Show_Gift_To_Singer,
           [this](const protocol::videochat::VideoChatGiftItem& item) {
               view().ShowGiftForSinger(item);
           });
    v.Init();
}

void LikeEffectMediator::onRemove() {
    view().Remove();
    ioc::MediatorFor<LikeEffectView>::onRemove();
}

}  // namespace quorva::videochat
