/*
 * Fills one row of the friend list from a friend entry and reports clicks on it. Init stores the
 * base address and hooks the button, so it has to run before SetData, which keeps the entry and
 * paints the whole row; UpdateView later refreshes just message, time and unread count. The stored
 * FriendItem is the shared state: the time, the unread badge, the click and the key lookup read
 * it. Widgets are checked for null before use, because a row template may lack some of them.
 */
#include "social/friends/views/FriendItemView.h"

#include <array>
#include <ctime>

#include "common/images/LoadRemoteImage.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"
#include "social/friends/views/FriendUserParts.h"

namespace quorva::social {
namespace {

using S = protocol::FriendStatusCode;

// Matched on status and on which side sent the request; a pair without a row falls through to the
// last message.
struct MessageRow {
    S status;
    bool iAmSender;
    const char* text;
};

// Relationship texts of the friend layout, before the last message.
const MessageRow kMessages[] = {
    {S::PENDING, true, "Waiting For Other To Accept"},
    {S::PENDING, false, "Waiting For Me To Accept"},
    {S::DENIED, true, "Denied By Me"},
    {S::DENIED, false, "Denied By Other"},
};

// Starts at Sunday because weekday::c_encoding() numbers Sunday 0 and Saturday 6.
constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string lastMessage(const common::FriendItemSuper& entry) {
    const auto text = entry.LastMessage();
    return text.empty() ? std::string("...") : common::SubTextVO::Cut(text, 12);
}

}  // namespace

// Shifts both times by the same offset, so the age is unaffected and only the calendar fields
// become local. An entry exactly 3.0 days old still gets a weekday.
std::string FriendItemView::TimeLabel(Time entry, Time now, std::chrono::minutes zone) {
    using namespace std::chrono;
    const auto local = entry + zone;
    const auto localNow = now + zone;
    const double days = duration<double, std::ratio<86400>>(localNow - local).count();
    const auto day = floor<std::chrono::days>(local);
    const year_month_day date{day};
    if (days > 3.0) {
        return std::to_string(static_cast<unsigned>(date.month())) + "/" +
               std::to_string(static_cast<unsigned>(date.day())) + "/" +
               std::to_string(static_cast<int>(date.year()));
    }
    const year_month_day today{floor<std::chrono::days>(localNow)};
    // Comparing the day of the month is enough for past entries here: they are at most three days
    // old, and no month is that short.
    if (today.day() == date.day()) {
        const hh_mm_ss clock{floor<minutes>(local - day)};
        const auto hour = clock.hours().count();
        const auto minute = clock.minutes().count();
        // Twelve-hour clock: 0:05 gives "12:05 AM", 12:30 gives "12:30 PM" and 13:05 gives "1:05
        // PM".
        const auto shown = hour % 12 == 0 ? 12 : hour % 12;
        return std::to_string(shown) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) +
               (hour < 12 ? " AM" : " PM");
    }
    return kDays[weekday{day}.c_encoding()];
}

std::string FriendItemView::MessageOf(const common::FriendItemSuper& entry) {
    for (const auto& row : kMessages) {
        if (entry.Status() == row.status && entry.IsIamASender() == row.iAmSender) {
            return row.text;
        }
    }
    return lastMessage(entry);
}

std::string FriendItemView::UnreadText(std::int32_t count) {
    if (count < 1) {
        return {};
    }
    // 10 is still shown as "10"; 11 is the first count shown as "10+".
    return count > kUnreadShown ? std::string("10+") : std::to_string(count);
}

std::chrono::minutes FriendItemView::LocalZone(Time at) {
    const std::time_t when =
        std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
    std::tm local{};
    // If the conversion fails, the offset is zero and labels are in UTC.
    if (localtime_r(&when, &local) == nullptr) {
        return std::chrono::minutes{0};
    }
    // tm_gmtoff is in seconds east of UTC: 25200 becomes 420 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds{local.tm_gmtoff});
}

void FriendItemView::Init(const std::string& base) {
    baseUrl = base;
    if (auto* b = clickButton.get()) {
        // Reads FriendItem at the time of the click, so a row filled again with SetData reports
        // its current entry.
        b->onClick.add([this] { OnClick(FriendItem, false); });
    }
    if (auto* holder = ObjGiftHolder.get()) {
        holder->setActive(false);
    }
}

void FriendItemView::SetData(const common::FriendEntry& friendItem, bool isSelected) {
    if (auto* bg = BG.get()) {
        bg->setActive(isSelected);
    }
    // Stored before any painting, since showTime and showUnread take the entry from this field. A
    // null entry is stored too, and the rest of the row then keeps its content.
    FriendItem = friendItem;
    if (!friendItem) {
        return;
    }
    const auto other = friendItem->OtherUserItem();
    // The block layout leaves early, so pictures, status and unread badge are not touched for it.
    if (friendItem->IsBlocked()) {
        if (auto* t = TxtBlockName.get()) {
            t->setText(ui::escapeRichText(other ? other->UserName.value_or("") : std::string()));
        }
        if (auto* m = MessageText.get()) {
            m->SetData("Blocked by me", common::SubTextVO::kNoLimit);
        }
        showTime();
        return;
    }
    if (other) {
        friendLayout(*other);
    }
    if (auto* m = MessageText.get()) {
        // No limit here: MessageOf has already cut a last message to 12, and the relationship
        // texts are longer than that.
        m->SetData(MessageOf(*friendItem), common::SubTextVO::kNoLimit);
    }
    showUnread();
    showTime();
}

void FriendItemView::friendLayout(const protocol::UserItem& other) {
    if (auto* b = BorderAvatar.get()) {
        b->ChangeGender(friend_user::genderSlug(other));
    }
    if (ImgAvatar) {
        // The earlier load is stopped first; otherwise a slow one could finish later and put the
        // previous user's picture on a reused row.
        avatarLoad_.stop();
        avatarLoad_ = startRoutine(common::LoadRemoteImage::RealLoadImageSprite(
            friend_user::avatarUrl(other), ImgAvatar, true));
    }
    if (auto* t = UserNameText.get()) {
        t->setText(ui::escapeRichText(other.UserName.value_or("")));
    }
    if (auto* d = DescText.get()) {
        d->SetData(other.UserMessage.value_or(""), kMessageLimit);
    }
    if (auto* s = StatusVO.get()) {
        s->ChangeStatus(other.isLogin, friend_user::statusSlug(other));
    }
    if (BankAchiev) {
        // Stopped even when the new user has no badge address, so an old load cannot finish into
        // this row.
        badgeLoad_.stop();
        if (const auto url = friend_user::achievementUrl(other)) {
            badgeLoad_ = startRoutine(
                common::LoadRemoteImage::RealLoadImageSprite(baseUrl + *url, BankAchiev, false));
        }
    }
    if (auto* holder = ObjGiftHolder.get()) {
        holder->setActive(other.PlayGiftItem.has_value());
        if (auto* gift = GiftVO.get(); gift != nullptr && other.PlayGiftItem) {
            gift->SetData(baseUrl, *other.PlayGiftItem);
        }
    }
}

// Shows the last message even where SetData would show a relationship text, and leaves name,
// pictures and status as they are. For an entry the player blocked, it only replaces the stored
// entry.
void FriendItemView::UpdateView(const common::FriendEntry& data) {
    FriendItem = data;
    if (!data || data->IsBlockedByMe()) {
        return;
    }
    if (auto* m = MessageText.get()) {
        m->SetData(lastMessage(*data), common::SubTextVO::kNoLimit);
    }
    showTime();
    showUnread();
}

void FriendItemView::showTime() {
    auto* t = TimeText.get();
    if (t == nullptr || !FriendItem) {
        return;
    }
    const Time at =
        now ? now()
            : std::chrono::time_point_cast<json::DateTime::Ticks>(std::chrono::system_clock::now());
    const Time entry = FriendItem->LastUpdate().utc();
    // One offset, taken at the current instant, serves for both times.
    t->setText(TimeLabel(entry, at, LocalZone(at)));
}

void FriendItemView::showUnread() {
    const auto count = FriendItem ? FriendItem->NewMessageCount() : 0;
    if (auto* badge = ImgCountText.get()) {
        badge->gameObject().setActive(count >= 1);
    }
    if (auto* t = MessageCountText.get()) {
        t->setText(UnreadText(count));
    }
}

void FriendItemView::OnClick(const common::FriendEntry& friendItem, bool isClickAvatar) {
    const auto other = friendItem ? friendItem->OtherUserItem() : std::nullopt;
    log::info("OnClick:: " + (other ? other->UserName.value_or("") : std::string()));
    // Without a handler the click changes nothing, and the unread count survives.
    if (!FriendClickHandler) {
        return;
    }
    // Cleared before the handler runs, so a handler that reads this row's entry already finds
    // zero.
    if (FriendItem) {
        FriendItem->NewMessageCount(0);
    }
    if (auto* t = MessageCountText.get()) {
        t->setText("");
    }
    FriendClickHandler(friendItem, isClickAvatar);
}

void FriendItemView::OnSelect() {
    if (auto* badge = ImgCountText.get()) {
        badge->gameObject().setActive(false);
    }
    if (FriendItem) {
        FriendItem->NewMessageCount(0);
    }
    if (auto* t = MessageCountText.get()) {
        t->setText("");
    }
    if (auto* bg = BG.get()) {
        bg->setActive(true);
    }
}

// Only the highlight goes; the count that OnSelect cleared is not restored.
void FriendItemView::UnSelect() {
    if (auto* bg = BG.get()) {
        bg->setActive(false);
    }
}

std::string FriendItemView::GetOtherUserKey() const {
    return FriendItem ? FriendItem->OtherUserKey() : std::string();
}

}  // namespace quorva::social
