#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/context/MediatedView.h"
#include "common/pool/MObjectPool.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "protocol/videochat/VideoChatItems.h"

namespace quorva::videochat {

// The singer-gift particle effects over the stage: each gift plays the
// effect template of its type (an unknown type: the burst) at a random place
// with the sender's name, through the room's effect pool.
class VideoChatEffectView : public common::CloneableView<VideoChatEffectView> {
  public:
    static constexpr ioc::Key<> RAISE_DROP_HAND_EVENT{"RAISE_DROP_HAND_EVENT"};

    // The effect template of a gift type.
    static std::string_view TemplateOf(std::int32_t giftType);

    // Makes the pool on this object from the effect templates.
    void Init();
    void ShowGiftForSinger(const protocol::videochat::VideoChatGiftItem& item);
    void Remove();

    std::vector<engine::Ref<engine::GameObject>> ObjectsToPool;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;
    engine::NotCopied<common::MObjectPool*> MOPool{nullptr};
};

}  // namespace quorva::videochat
