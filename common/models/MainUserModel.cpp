/*
 * Holds the signed-in user and tells listeners after each change. Every setter stores first and
 * then calls announce, which sends the shared pointer itself, so listeners read the new state. The
 * dispatcher must be injected before a change is made.
 */
#include "common/models/MainUserModel.h"

#include <chrono>
#include <cstdio>

namespace quorva::common {
std::string MainUserModel::GiftTimeText(const json::DateTime& time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.clock());
    // Flooring, unlike truncation, keeps the time of day from going negative for dates before
    // 1970.
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

void MainUserModel::announce() {
    dispatcher->dispatch(MAIN_USER_UPDATE, user_);
}

void MainUserModel::UserItem(UserItemPtr item) {
    user_ = std::move(item);
    announce();
}

bool MainUserModel::IsMe(const std::string& key) const {
    // A user without a UserKey matches nothing, not even an empty key.
    return user_ && user_->UserKey && *user_->UserKey == key;
}

void MainUserModel::UpdateGift(const protocol::PlayGiftItem& gift) {
    if (!user_) {
        return;
    }
    // Changed in place, so holders of the same pointer see the new gift too.
    user_->PlayGiftItem = gift;
    announce();
    if (settings) {
        settings->set(PlayerPrefs_PlayGiftData,
                      GiftTimeText(gift.CreatedAt.value_or(json::DateTime())));
    }
}

void MainUserModel::UpdateBank(const protocol::BankItem& bank) {
    if (!user_) {
        return;
    }
    user_->BankItem = bank;
    announce();
}

}  // namespace quorva::common
