/*
 * Passes singer gifts to the pool on the same object, using one template whatever the gift type.
 * Init has to come first, since without a pool gifts are only logged.
 */
#include "videochat/views/effects/LikeEffectView.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "videochat/views/ShownName.h"

namespace quorva::videochat {

void LikeEffectView::Init() {
    if (!Pool) {
        Pool = gameObject().getComponent<LikeAndGiftPool>();
    }
    // A missing source is not passed on, so the pool keeps what it has.
    if (auto* pool = Pool.get(); pool != nullptr && random.get()) {
        pool->random = random;
    }
}

void LikeEffectView::ShowGiftForSinger(const protocol::videochat::VideoChatGiftItem& item) {
    log::info("LikeEffectView:: gift " + std::to_string(static_cast<int>(item.GiftType)));
    if (auto* pool = Pool.get()) {
        pool->Fire(LikeAndGiftPrefab, ShownName::Of(item.SenderName.value_or("")));
    }
}

void LikeEffectView::Remove() {
    if (auto* pool = Pool.get()) {
        pool->RemoveAll();
    }
}

}  // namespace quorva::videochat
