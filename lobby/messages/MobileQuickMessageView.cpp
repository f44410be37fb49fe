/*
 * Runs two toasts, each with its own remaining lifetime in seconds. A Spawn call sets the text and
 * refills the lifetime; onFixedUpdate counts both down and starts the fade of a line whose time
 * runs out. The same step then decides whether the top line's background is active, by raycasting
 * at points of its band and comparing the hits with the lobby element that TopBand names.
 */
#include "lobby/messages/MobileQuickMessageView.h"

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {
namespace {

// Counts a line's remaining time down by one step; starts its fade when it runs out.
void countDown(float& lifeTime, float step, ErrorMessageItem* line, float fade) {
    // Zero or less means that nothing is pending, so the fade starts once per text. With a step of
    // 0.25 s, a stay of 1 s fades on the fourth step.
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
            // Lifetimes start at 0, so countDown would not fade these lines; Init has to do it.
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
    // System lines stand alone; others get the sender in front, as in "An: hi". A missing sender
    // leaves ": hi".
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
    // Without a scene there is no clock, and a step of 0 freezes both countdowns.
    const float step = scene() != nullptr ? scene()->clock().fixedDeltaTime() : 0.0f;
    countDown(topItemLifeTime, step, TopItem.get(), kTopFade);
    countDown(centerItemLifeTime, step, CenterItem.get(), kCenterFade);
    showTopWhereFree();
}

engine::GameObject* MobileQuickMessageView::bandGround() {
    engine::GameObject* top = &gameObject();
    // Climbs to the root first, because TopBand is looked up from there and not from this view.
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    const auto slash = TopBand.find('/');
    // The first name is searched among the root's descendants, later ones are followed child by
    // child. For "Screen/Element" the slash is at 6, so the loop runs once with "Element". With no
    // slash, the whole text is the first name and the loop is skipped.
    engine::GameObject* ground = top->findDescendant(TopBand.substr(0, slash));
    for (std::size_t at = slash; ground != nullptr && at != std::string::npos;) {
        const auto next = TopBand.find('/', at + 1);
        ground = ground->findChild(TopBand.substr(at + 1, next - at - 1));
        at = next;
    }
    return ground;
}

bool MobileQuickMessageView::topBandCovered(const engine::GameObject& band) {
    const ui::EventSystem* events = ui::EventSystem::current();
    const auto* rt = band.getComponent<ui::RectTransform>();
    // If the cover can't be tested or no band is configured, the line counts as uncovered.
    if (events == nullptr || rt == nullptr || TopBand.empty()) {
        return false;
    }
    const engine::GameObject* ground = bandGround();
    const ui::Rect r = rt->rect();
    // One covered point is enough. For a band with x 0 and width 200, the points lie at 10, 100
    // and 190, at half height.
    for (const float across : {0.05F, 0.5F, 0.95F}) {
        const engine::GameObject* hit =
            events->raycast(rt->localToScreen({r.x + r.width * across, r.y + r.height / 2}));
        // An empty hit leaves the point free. If the ground isn't found, whatever is hit counts as
        // cover.
        if (hit != nullptr &&
            (ground == nullptr || (hit != ground && !hit->isDescendantOf(*ground)))) {
            return true;
        }
    }
    return false;
}

void MobileQuickMessageView::showTopWhereFree() {
    auto* item = TopItem.get();
    ui::Image* background = item != nullptr ? item->imgBackground.get() : nullptr;
    if (background == nullptr) {
        return;
    }
    const ui::CanvasGroup* group = item->cGroup.get();
    // A fully faded line skips the raycasts and leaves its band active for the next text.
    const bool shown = group == nullptr || group->alpha() > 0;
    engine::GameObject& band = background->gameObject();
    const bool free = !shown || !topBandCovered(band);
    if (band.activeSelf() != free) {
        // Switches just the background object; the lifetime is kept in this view, so hiding the
        // band doesn't stop the countdown.
        band.setActive(free);
    }
}

}  // namespace quorva::lobby
