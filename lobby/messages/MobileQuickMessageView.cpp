#include "lobby/messages/MobileQuickMessageView.h"

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

// Counts a line's remaining time down by one step; starts its fade when it runs out.
void countDown(float& lifeTime, float step, ErrorMessageItem* line, float fade) {
    if (lifeTime <= 0) {
        return;
    }
    lifeTime -= step;
    if (lifeTime <= 0 && line != nullptr) {
        line->FadeOut(fade);
    }
}

}  // namespace

void MobileQuickMessageView::Init() {
    for (const auto& line : {TopItem, CenterItem}) {
        if (auto* item = line.get()) {
            item->FadeOut(0);
        }
    }
}

void MobileQuickMessageView::SpawnCenterMessage(const std::string& msg) {
    if (auto* item = CenterItem.get()) {
        item->SetData(ui::escapeRichText(msg));
    }
    centerItemLifeTime = kCenterStay;
}

std::string MobileQuickMessageView::TopLineOf(const protocol::ChatItem& data) {
    const std::string text = data.Text.value_or("");
    if (data.Type == protocol::ChatTypeCode::System) {
        return text;
    }
    const std::string sender =
        data.SenderUserItem ? data.SenderUserItem->UserName.value_or("") : std::string();
    return sender + ": " + text;
}

void MobileQuickMessageView::SpawnTopMessage(const protocol::ChatItem& data) {
    if (auto* item = TopItem.get()) {
        item->SetData(ui::escapeRichText(TopLineOf(data)));
    }
    topItemLifeTime = kTopStay;
}

void MobileQuickMessageView::onFixedUpdate() {
    const float step = scene() != nullptr ? scene()->clock().fixedDeltaTime() : 0.0f;
    countDown(topItemLifeTime, step, TopItem.get(), kTopFade);
    countDown(centerItemLifeTime, step, CenterItem.get(), kCenterFade);
}

}  // namespace quorva::lobby
