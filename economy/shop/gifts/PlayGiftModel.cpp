/*
 * Lines up gifts for a player that shows one at a time. ADD and OnShow(false) both lead to
 * CheckPlayGift, which hands over the next gift when nothing is on show; onShow_ then blocks
 * further gifts until the player writes false.
 */
#include "economy/shop/gifts/PlayGiftModel.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::economy {
namespace {

std::string text(const json::Text& t) {
    return t.value_or(std::string());
}

}  // namespace

// Without a user model no gift counts as the player's own, and all go to the normal queue.
bool PlayGiftModel::isMine(const protocol::PlayGiftItem& item) const {
    if (!mainUserModel) {
        return false;
    }
    const auto mine = [&](const json::Text& key) {
        return key && !key->empty() && mainUserModel->IsMe(*key);
    };
    return mine(item.SenderId) || mine(item.RecipientId);
}

void PlayGiftModel::makeRoom() {
    if (normal_.size() + prioritize_.size() < kMaxQueued) {
        return;
    }
    // The limit covers both queues together: with 20 normal and 12 own gifts waiting, the oldest
    // normal one goes. An own gift is dropped only when no normal one waits.
    auto& from = normal_.empty() ? prioritize_ : normal_;
    log::warning("PlayGiftModel:: queue full, oldest gift " + text(from.front().ProductKey) +
                 " from " + text(from.front().SenderName) + " dropped");
    from.pop_front();
}

void PlayGiftModel::ADD(const protocol::PlayGiftItem& item) {
    makeRoom();
    (isMine(item) ? prioritize_ : normal_).push_back(item);
    CheckPlayGift();
}

void PlayGiftModel::OnShow(bool value) {
    onShow_ = value;
    if (!value) {
        CheckPlayGift();
    }
}

// A listener of "PLAY_GIFT" that ends the gift at once writes OnShow false
// inside the dispatch; that nested check returns and the loop goes on.
void PlayGiftModel::CheckPlayGift() {
    if (checking_) {
        return;
    }
    checking_ = true;
    {
        while (!onShow_) {
            auto& from = prioritize_.empty() ? normal_ : prioritize_;
            if (from.empty()) {
                break;
            }
            // Taken out before the dispatch, since a listener may call ADD and change the queues.
            protocol::PlayGiftItem item = std::move(from.front());
            from.pop_front();
            if (text(item.ProductKey).empty()) {
                log::info("PlayGiftModel:: gift without a product key skipped");
                continue;
            }
            // Set before the dispatch; set afterwards, it would overwrite a listener's
            // OnShow(false) and block the queue.
            onShow_ = true;
            if (dispatcher) {
                dispatcher->dispatch(PLAY_GIFT, item);
            }
        }
    }
    checking_ = false;
}

}  // namespace quorva::economy
