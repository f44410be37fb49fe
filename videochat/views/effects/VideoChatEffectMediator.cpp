/*
 * Connects an effect view to the room's gift event for as long as the mediator is registered.
 * inject fetches the room and random source, onRegister hands the source over, listens and sets
 * the view up, and onRemove empties the view.
 */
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

template <class V>
void SingerGiftEffectMediator<V>::inject(ioc::Injector& injector) {
    RoomItem = injector.tryGet<protocol::RoomItem>();
    random = injector.tryGet<engine::IRandom>();
}

template <class V>
void SingerGiftEffectMediator<V>::onRegister() {
    log::info(std::string(name_) + ":: room " + roomOf(RoomItem));
    auto& v = this->view();
    // Set before Init, because both views read their random there.
    if (random) {
        v.random = random;
    }
    this->listen(this->dispatcher(), VideoChatEvent::Show_Gift_To_Singer,
                 [this](const protocol::videochat::VideoChatGiftItem& item) {
                     this->view().ShowGiftForSinger(item);
                 });
    v.Init();
}

template <class V>
void SingerGiftEffectMediator<V>::onRemove() {
    this->view().Remove();
    ioc::MediatorFor<V>::onRemove();
}

// The member bodies are in this source file, so each view type needs its own instantiation here to
// link.
template class SingerGiftEffectMediator<VideoChatEffectView>;
template class SingerGiftEffectMediator<LikeEffectView>;

}  // namespace quorva::videochat
