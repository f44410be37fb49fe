/*
 * Queues VIP gifts and plays them one by one on a full-screen panel. ShowGiftVip only stores a
 * gift; onFixedUpdate takes the oldest one when the panel is idle and starts a routine, which has
 * prepare() fill in the names and animation, then shows the panel and waits. _onShow and the
 * routine handle together mark the panel as busy, so every way out of a showing has to clear
 * _onShow. Closing the panel ends the current gift but leaves the queue, and the next gift
 * follows.
 */
#include "common/room_views/gifts/VipGiftView.h"

#include <algorithm>

#include "platform/anim/SkeletonData.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"

namespace quorva::common {
namespace {

// The result points into the model's user list, so it is used within prepare() and not kept across
// a wait.
const protocol::UserItem* findUser(const IRoomUserListModel& users, const std::string& key) {
    const auto& all = users.Users();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const protocol::UserItem& u) { return u.UserKey == key; });
    return it == all.end() ? nullptr : &*it;
}

void showName(ui::Text* text, const std::string& shown) {
    if (text != nullptr) {
        // User names are free text: where the label reads rich text, markup in a name is escaped
        // so that it appears as plain characters.
        text->setText(text->richText() ? ui::escapeRichText(shown) : shown);
    }
}

}  // namespace

void VipGiftView::Init() {
    showPanel(false);
    if (auto* close = BtnCloseCurrentView.get()) {
        close->onClick.replace([this] { CloseCurentView(); });
    }
}

void VipGiftView::ShowGiftVip(const ioc::Event& evt) {
    const auto* action = evt.dataAs<ConvertUseGiftAction>();
    if (action == nullptr) {
        log::warning("VipGiftView: giftvip without a gift action, dropped");
        return;
    }
    ShowGiftVip(*action);
}

void VipGiftView::ShowGiftVip(ConvertUseGiftAction action) {
    auto& queue = _waitingGiftActionList;
    // The gift on show has already left the queue and does not count. With 16 waiting, a
    // seventeenth pushes out the oldest.
    if (queue.size() >= kMaxWaiting) {
        log::warning("VipGiftView: queue full, oldest gift " + queue.front().GiftId + " dropped");
        queue.pop_front();
    }
    queue.push_back(std::move(action));
}

void VipGiftView::onFixedUpdate() {
    if (_onShow || _onShowIe.running() || _waitingGiftActionList.empty()) {
        return;
    }
    // The gift is removed before its routine starts, so one that prepare() drops is not tried
    // again.
    ConvertUseGiftAction item = std::move(_waitingGiftActionList.front());
    _waitingGiftActionList.pop_front();
    _onShowIe = startRoutine(ShowGiftVipThread(std::move(item)));
}

// Everything is checked and set up here before the panel appears, so a dropped gift never flashes
// an empty panel. The names may already have changed by then, but the panel is still hidden.
std::optional<float> VipGiftView::prepare(const ConvertUseGiftAction& item) {
    const auto drop = [&](const std::string& why) -> std::optional<float> {
        log::info("VipGiftView: gift " + item.GiftId + " dropped: " + why);
        return std::nullopt;
    };
    if (!RoomUserListModel.get() || !item.Receivers || item.Receivers->empty()) {
        return drop("no receiver");
    }
    // Only the first receiver is named, even when the gift has several.
    const auto* receiver = findUser(*RoomUserListModel.get(), item.Receivers->front());
    const auto* sender = findUser(*RoomUserListModel.get(), item.SenderUserKey);
    if (receiver == nullptr || sender == nullptr) {
        return drop("user not in the room");
    }
    showName(TxtReceiver.get(), receiver->UserName.value_or(""));
    showName(TxtSender.get(), std::string(kSenderPrefix) + sender->UserName.value_or(""));
    _onShow = true;
    auto* graphic = SkelGraphic.get();
    const auto asset = item.GiftId.empty() || !SpineModel.get()
                           ? std::nullopt
                           : SpineModel.get()->GetSkelDataAsset(item.GiftId);
    std::shared_ptr<const anim::SkeletonData> data;
    if (asset && asset->bytes) {
        const std::string_view json(reinterpret_cast<const char*>(asset->bytes->data()),
                                    asset->bytes->size());
        data = anim::SkeletonData::parse(json, asset->name);
    }
    // Empty both when there is no skeleton data and when the data has no "act" animation.
    const auto duration = data ? data->animationDuration(kAnimation) : std::nullopt;
    if (graphic == nullptr || !duration) {
        // Without this reset onFixedUpdate would take the panel as busy and later gifts would stay
        // in the queue.
        _onShow = false;
        return drop("no animation");
    }
    log::info("VipGiftView show " + item.GiftId + " to " + receiver->UserName.value_or("") +
              " from " + sender->UserName.value_or(""));
    graphic->setSkeletonData(data);
    graphic->initialize(true);
    graphic->setAnimation(0, kAnimation, false);
    if (auto* state = graphic->state()) {
        state->onEvent(
            [this](anim::TrackEntry& t, const anim::Event& e) { HandlerSpineEvent(t, e); });
    }
    return duration;
}

// The gift is taken by value so that it lives in the coroutine's frame; the caller's local is gone
// before the waits end.
engine::Routine VipGiftView::ShowGiftVipThread(ConvertUseGiftAction item) {
    const auto duration = prepare(item);
    if (!duration) {
        co_return;
    }
    showPanel(true);
    co_await engine::waitSeconds(kMinShowSeconds);
    // Waits for what remains beyond the minimum: a 9 s animation takes 6 s above and 3 s here.
    co_await engine::waitSeconds(*duration - kMinShowSeconds);
    _onShow = false;
    showPanel(false);
}

void VipGiftView::HandlerSpineEvent(anim::TrackEntry& trackEntry, const anim::Event& e) {
    (void)trackEntry;
    log::info("VipGiftView HandlerSpineEvent " + e.name);
    if (soundModel.get()) {
        soundModel.get()->PlaySubSound(e.name);
    }
    _trackLastSound = e.name;
}

void VipGiftView::CloseCurentView() {
    // A stopped routine never reaches its own last lines, so the panel and the flag are reset here
    // by hand.
    _onShowIe.stop();
    showPanel(false);
    _onShow = false;
    if (soundModel.get()) {
        soundModel.get()->StopSubSound();
    }
}

void VipGiftView::showPanel(bool on) {
    if (auto* panel = Panel.get()) {
        panel->setActive(on);
    }
    if (on) {
        gameObject().setAsLastSibling();  // over the table and what came after the panel
    }
}

}  // namespace quorva::common
