/*
 * Turns a gift's type into a template name and fires that template in a pool the view adds to its
 * own object. Init must run before the first gift, which is otherwise only logged.
 */
#include "videochat/views/effects/VideoChatEffectView.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "videochat/views/ShownName.h"

namespace quorva::videochat {
namespace {

// The order matters: the position is the gift type's number.
const std::array<std::string_view, 4> kTemplates = {
    "BlastRomancePrefab", "DirectionalRomancePrefab", "FountainRomancePrefab", "RainRomancePrefab"};

}  // namespace

std::string_view VideoChatEffectView::TemplateOf(std::int32_t giftType) {
    // Type 2 gives "FountainRomancePrefab", while -1 and 4 fall outside and give the first entry.
    if (giftType < 0 || giftType >= static_cast<std::int32_t>(kTemplates.size())) {
        return kTemplates[0];
    }
    return kTemplates[static_cast<std::size_t>(giftType)];
}

void VideoChatEffectView::Init() {
    // A second call keeps the first pool instead of adding another component.
    if (MOPool != nullptr) {
        return;
    }
    // Must be settled before the pool is made, which is built with this source.
    if (!random.get()) {
        random = std::make_shared<engine::Random>();
    }
    std::vector<const engine::GameObject*> templates;
    for (const auto& t : ObjectsToPool) {
        if (t) {
            templates.push_back(t.get());
        }
    }
    auto& pool =
        gameObject().addComponent<common::MObjectPool>(*random.get(), std::move(templates));
    pool.Initialization();
    MOPool = &pool;
}

void VideoChatEffectView::ShowGiftForSinger(const protocol::videochat::VideoChatGiftItem& item) {
    const auto name = TemplateOf(static_cast<std::int32_t>(item.GiftType));
    log::info("VideoChatEffectView:: " + std::string(name));
    if (common::MObjectPool* pool = MOPool) {
        pool->Fire(name, ShownName::Of(item.SenderName.value_or("")));
    }
}

void VideoChatEffectView::Remove() {
    if (common::MObjectPool* pool = MOPool) {
        pool->RemoveAll();
    }
}

}  // namespace quorva::videochat
