/*
 * Queues small gifts and flies them between two ends of the table. A gift passes from AddGift
 * through Classify into one of two queues; the pump offers a queue's head to the host's route,
 * which may call Play to start a flight routine. Each flight holds a Landing, which hides the
 * badges, pools the figure and lowers the count when the routine ends. A badge's active flag
 * doubles as its busy mark, shared by Play, freeOf and Landing. Init must come before the pump,
 * and Update must run each frame for figures to move.
 */
#include "common/room_views/gifts/GiftFlights.h"

#include <algorithm>
#include <string_view>

#include "common/room_views/gifts/GiftFigures.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

constexpr std::string_view kAct = "act";
constexpr std::string_view kShowBig = "showbig";

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

// Frees what a flight holds when its routine ends: at the last step, when the
// gift cannot play, or when the routine is stopped on the way.
class GiftFlights::Landing {
  public:
    // Counts the flight as running from here; the destructor takes the same one off again, so the
    // pair must stay balanced.
    Landing(std::shared_ptr<Lot> lot, std::vector<engine::Ref<SubPlayerVO>> badges)
        : lot_(std::move(lot)), badges_(std::move(badges)) {
        ++lot_->flying;
    }
    Landing(const Landing&) = delete;
    Landing& operator=(const Landing&) = delete;
    ~Landing() {
        for (const auto& badge : badges_) {
            if (badge) {
                badge->gameObject().setActive(false);
            }
        }
        // Empty when the flight got no figure or the figure is gone, and then nothing goes back to
        // the pool.
        if (item) {
            poolInto(*lot_, *item);
        }
        --lot_->flying;
    }

    engine::Ref<anim::SkeletonGraphic> item;

  private:
    // Shared ownership keeps the pool reference and the counter alive when this destructor runs
    // after GiftFlights is gone.
    std::shared_ptr<Lot> lot_;
    std::vector<engine::Ref<SubPlayerVO>> badges_;
};

engine::GameObject* GiftFlights::End::object() const {
    // The badge wins when both are set; with neither set the result is null and fly gives up.
    if (badge) {
        return &badge->gameObject();
    }
    return anchor.get();
}

void GiftFlights::Init(engine::Component& host, Parts parts, Models models, std::string myUserKey,
                       Route route, std::string logName) {
    host_ = &host;
    parts_ = std::move(parts);
    models_ = std::move(models);
    myUserKey_ = std::move(myUserKey);
    route_ = std::move(route);
    logName_ = std::move(logName);
    // Fresh per view: a copied screen must not share a copied layer's state.
    lot_ = std::make_shared<Lot>();
    // Flights begun before this call keep the old Lot, so they still clean up but no longer count
    // in flying().
    lot_->pool = parts_.pool;
    tweens_ = std::make_shared<tween::Tweener>();
    prioritizeList_.clear();
    normalList_.clear();
    for (const auto* side : {&parts_.left, &parts_.right}) {
        for (const auto& badge : *side) {
            if (badge) {
                badge->gameObject().setActive(false);
            }
        }
    }
    if (parts_.item) {
        parts_.item->gameObject().setActive(false);
    }
}

void GiftFlights::AddGift(const protocol::PlayGiftItem& data) {
    if (Classify(data) == Kind::Small) {
        Queue(data);
    }
}

GiftFlights::Kind GiftFlights::Classify(const protocol::PlayGiftItem& data) const {
    const std::string key = text(data.ProductKey);
    const auto product = models_.shop ? models_.shop->GetProductItemByKey(key) : std::nullopt;
    if (!product) {
        log::info(logName_ + ":: no product " + key + ", gift dropped");
        return Kind::Unknown;
    }
    // A plain, case-sensitive search: "gold showbig" is big, "ShowBig" is not.
    if (text(product->Description).find(kShowBig) != std::string::npos) {
        log::info(logName_ + ":: big gift " + key + " plays full-screen");
        return Kind::Big;
    }
    return Kind::Small;
}

void GiftFlights::Queue(const protocol::PlayGiftItem& data) {
    // The empty-key test keeps a gift without a sender from counting as the player's own when no
    // user is known.
    const bool mine = !myUserKey_.empty() && text(data.SenderId) == myUserKey_;
    if (mine) {
        prioritizeList_.push_back(data);
    } else if (maxWaiting_ == 0 || normalList_.size() < maxWaiting_) {
        normalList_.push_back(data);
    } else {
        log::info(logName_ + ":: " + std::to_string(maxWaiting_) + " gifts wait; gift " +
                  text(data.GiftId) + " dropped");
    }
}

void GiftFlights::CheckGiftAction() {
    // An own gift that the route refuses stays at the head, so others' gifts wait behind it until
    // it leaves.
    if (!prioritizeList_.empty()) {
        SendGift(prioritizeList_.front(), true);
    } else if (!normalList_.empty()) {
        SendGift(normalList_.front(), false);
    }
}

bool GiftFlights::SendGift(const protocol::PlayGiftItem& data, bool isPriority) {
    // The route may start a flight that reads the record: keep a copy.
    const protocol::PlayGiftItem gift = data;
    if (!route_ || !route_(gift)) {
        return false;
    }
    auto& queue = isPriority ? prioritizeList_ : normalList_;
    if (!queue.empty()) {
        // Removes the head without comparing it with `data`, so the caller must pass the head of
        // the queue that `isPriority` names.
        queue.pop_front();
    }
    return true;
}

SubPlayerVO* GiftFlights::freeOf(const std::vector<engine::Ref<SubPlayerVO>>& badges) {
    for (const auto& badge : badges) {
        if (badge && !badge->gameObject().activeSelf()) {
            return badge.get();
        }
    }
    return nullptr;
}

void GiftFlights::Play(End from, End to, const protocol::PlayGiftItem& giftData) {
    // A host that cannot run the flight must not show badges nothing would hide.
    if (!models_.setting || !models_.setting->IsMiniGift() || host_ == nullptr ||
        !host_->gameObject().activeInHierarchy()) {
        return;
    }
    // Busy from here on, before the next pump.
    for (const End* end : {&from, &to}) {
        if (end->badge) {
            // An active badge is skipped by freeOf, so a second gift routed in the same frame
            // cannot take it.
            end->badge->gameObject().setActive(true);
            end->badge->SetData(end->avatar, end->name);
        }
    }
    host_->startRoutine(fly(std::move(from), std::move(to), giftData));
}

anim::SkeletonGraphic* GiftFlights::GetQuickGiftItem() {
    // The result is already out of the pool; whoever calls this must hand it back through
    // PoolQuickGiftItem or a Landing.
    return GiftFigures::Take(host_ != nullptr ? host_->scene() : nullptr, parts_.pool.get(),
                             parts_.use.get(), parts_.item.get());
}

void GiftFlights::poolInto(const Lot& lot, anim::SkeletonGraphic& item) {
    GiftFigures::Give(item, lot.pool.get());
}

void GiftFlights::PoolQuickGiftItem(anim::SkeletonGraphic& item) {
    poolInto(*lot_, item);
}

void GiftFlights::HandlerSpineEvent(const anim::Event& e) {
    log::info(logName_ + ":: gift event " + e.name);
    if (models_.sound) {
        // The animation event's name is itself the sound's key, so the two must match.
        models_.sound->Play(e.name, false, 0);
    }
}

std::shared_ptr<const anim::SkeletonData> GiftFlights::skeleton(const std::string& giftId) const {
    return GiftFigures::Skeleton(models_.spine.get(), giftId);
}

engine::Routine GiftFlights::fly(End from, End to, protocol::PlayGiftItem giftData) {
    // Built before the first exit, so that every co_return below also hides the badges Play has
    // shown.
    Landing landing(lot_, {from.badge, to.badge});
    const std::string giftId = text(giftData.GiftId);
    anim::SkeletonGraphic* item = GetQuickGiftItem();
    const auto data = skeleton(giftId);
    engine::GameObject* start = from.object();
    engine::GameObject* end = to.object();
    if (item == nullptr || !data || start == nullptr || end == nullptr) {
        log::warning(logName_ + ":: gift " + giftId + " cannot fly: " +
                     (item == nullptr ? "no animation"
                      : !data         ? "no skeleton"
                                      : "no end"));
        if (item != nullptr) {
            // The figure was taken before the other checks failed, so it still has to return to
            // the pool.
            landing.item = item;
        }
        co_return;
    }
    landing.item = item;
    log::info(logName_ + ":: gift " + giftId + " flies from " +
              (from.label.empty() ? start->name() : from.label) + " to " +
              (to.label.empty() ? end->name() : to.label));
    GiftFigures::Throw(
        *item, data, [this](anim::TrackEntry&, const anim::Event& e) { HandlerSpineEvent(e); },
        start->position(), end->position(), *tweens_);
    co_await engine::waitSeconds(kFlySeconds);

    // Looked up again because the target may have moved or vanished during the one-second wait.
    end = to.object();
    // `item` is a raw pointer; landing.item tells whether the figure still exists before it is
    // used again.
    if (!landing.item || end == nullptr) {
        co_return;
    }
    item->gameObject().setPosition(end->position());
    item->setAnimation(0, kAct, false);
    const float act = data->animationDuration(kAct).value_or(0.0f);
    // An "act" of 6 s is cut to 4 s; a gift without "act" waits 0 s and ends.
    co_await engine::waitSeconds(std::clamp(act, 0.0f, kMaxActSeconds));
    log::info(logName_ + ":: gift " + giftId + " landed");
}

engine::Routine GiftFlights::pump() {
    co_await engine::waitNextFrame();
    for (;;) {
        CheckGiftAction();
        // Three waiting gifts that the route accepts start at about 0, 0.5 and 1 s after the first
        // frame.
        co_await engine::waitSeconds(kPumpSeconds);
    }
}

void GiftFlights::StartPump() {
    // Stopping first keeps repeated calls from running two pumps side by side.
    pump_.stop();
    if (host_ != nullptr) {
        pump_ = host_->startRoutine(pump());
    }
}

void GiftFlights::StopPump() {
    pump_.stop();
}

void GiftFlights::Update(double deltaSeconds) {
    // Moves the thrown figures. The waits in fly do not depend on it, so without it a figure would
    // stay at its start and then jump to the target.
    tweens_->update(deltaSeconds);
}

}  // namespace quorva::common
