#pragma once

#include <memory>
#include <string_view>

#include "common/context/MediatedView.h"
#include "platform/engine/IRandom.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "protocol/videochat/VideoChatItems.h"
#include "videochat/views/effects/LikeAndGiftPool.h"

namespace quorva::videochat {

// The like effect over the stage: each singer gift shows a "LikeAndGiftPrefab"
// panel with the sender's name and its burst of icons.
class LikeEffectView : public common::CloneableView<LikeEffectView> {
  public:
    static constexpr std::string_view LikeAndGiftPrefab = "LikeAndGiftPrefab";

    // Takes the pool on this object.
    void Init();
    void ShowGiftForSinger(const protocol::videochat::VideoChatGiftItem& item);
    void Remove();

    engine::Ref<LikeAndGiftPool> Pool;
    engine::NotCopied<std::shared_ptr<engine::IRandom>> random;
};

}  // namespace quorva::videochat
