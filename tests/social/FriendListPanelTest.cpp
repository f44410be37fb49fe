// The friend list panel and its rows, the friends button, the confirm dialog
// and the forwarded-user card, on the friends pack's real templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/ui/RichText.h"
#include "social/friends/ConfirmType.h"
#include "social/friends/FriendEvent.h"
#include "social/friends/models/FriendListModel.h"
#include "social/friends/models/FriendNotificationModel.h"
#include "social/friends/models/IFriendConfirmModel.h"
#include "social/friends/views/FriendItemView.h"
#include "social/friends/views/FriendUserParts.h"
#include "social/friends/views/MobileForwardUserView.h"
#include "social/friends/views/MobileFriendButtonView.h"
#include "social/friends/views/MobileFriendConfirmView.h"
#include "social/friends/views/MobileFriendListView.h"
#include "tests/social/FriendWindowFixture.h"

namespace quorva::social::testing {
namespace {

using Tab = MobileFriendListView::FriendListState;
using Time = FriendItemView::Time;
using namespace std::chrono_literals;

// Builds a UTC time from calendar parts. The year type is written with its full namespace because
// the parameter of the same name hides it inside the function.
Time at(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    return time_point_cast<json::DateTime::Ticks>(sys_days{std::chrono::year{year} / month / day} +
                                                  hours{hour} + minutes{minute});
}

// Returns a copy of the item with its update time set and, if a name is given, the other user
// renamed. The other user is the recipient when the sender is me, and the sender otherwise: item 1
// from z gets Zoe on its sender, item 2 from me gets Adam on its recipient. The item must have a
// sender, because its key is read without a check.
protocol::FriendItem dated(protocol::FriendItem item, Time when, std::string otherName = {}) {
    item.UpdateAt = json::DateTime(when);
    if (!otherName.empty()) {
        auto& other =
            item.Sender->UserKey == std::optional<std::string>("me") ? item.Recipient : item.Sender;
        other->UserName = otherName;
    }
    return item;
}

// One entry of every kind: friends Zoe (newest) and Adam, a request from b
// (older) and one to c (newer), a user blocked by me and one who blocked me,
// and both denials.
std::vector<protocol::FriendItem> everyKind() {
    // The names run against the dates on purpose. By date Zoe (4 March) comes before Adam (1
    // March), by name Adam comes first, so a test can tell the two orders apart.
    return {dated(friendItem("1", Status::ACCEPTED, "z", "me", 3), at(2026, 3, 4, 10, 0), "Zoe"),
            dated(friendItem("2", Status::ACCEPTED, "me", "d"), at(2026, 3, 1, 10, 0), "Adam"),
            dated(friendItem("3", Status::PENDING, "b", "me"), at(2026, 2, 1, 10, 0)),
            dated(friendItem("4", Status::PENDING, "me", "c"), at(2026, 3, 3, 10, 0)),
            dated(friendItem("5", Status::BLOCKED, "me", "x"), at(2026, 3, 2, 10, 0)),
            dated(friendItem("6", Status::BLOCKED, "y", "me"), at(2026, 3, 2, 10, 0)),
            dated(friendItem("7", Status::DENIED, "me", "q"), at(2026, 3, 2, 10, 0)),
            dated(friendItem("8", Status::DENIED, "r", "me"), at(2026, 3, 2, 10, 0))};
}

// Counts the lines that contain the text. A line containing it twice still counts once.
int countOf(const Logged& logged, std::string_view part) {
    int n = 0;
    for (const auto& [level, line] : logged.lines) {
        n += line.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

// Opens the friend window on the given entries and keeps a plain pointer to its list panel. The
// entries must be ready before the window opens, since the tests read the first display without a
// further update. The panel belongs to the window, so the pointer is good only while that window
// exists.
struct Panel : Window {
    MobileFriendListView* list = nullptr;

    explicit Panel(const std::vector<protocol::FriendItem>& items = everyKind()) {
        ready(items);
        open("FriendPrefab");
        list = part<MobileFriendListView>("FriendPrefab", "Panel/ListPanel");
    }
    // The other users of the shown rows, from the top.
    std::vector<std::string> shownKeys() const {
        // Reads the rows the list view has built, not all entries of the tab. For a long list the
        // result is therefore only the visible part. Items without a friend row component are
        // passed over.
        std::vector<std::string> out;
        auto* l = list->mLoopListView.get();
        for (int i = 0; i < l->shownCount(); ++i) {
            if (auto* row = l->shownAt(i)->getComponent<FriendItemView>()) {
                out.push_back(row->GetOtherUserKey());
            }
        }
        return out;
    }
    // Gives null when the user has no built row, which is also the case when another tab is shown.
    // Callers that are not sure of the tab have to check the result.
    FriendItemView* rowOf(const std::string& key) const {
        auto* l = list->mLoopListView.get();
        for (int i = 0; i < l->shownCount(); ++i) {
            auto* row = l->shownAt(i)->getComponent<FriendItemView>();
            if (row != nullptr && row->GetOtherUserKey() == key) {
                return row;
            }
        }
        return nullptr;
    }
    // Looks in the model and not in the view, so it finds entries of every tab. It returns the
    // shared object the model holds, which lets tests compare identity and change an entry in
    // place.
    common::FriendEntry entry(const std::string& key) {
        for (const auto& e : this->list_()->Friends()) {
            if (e->OtherUserKey() == key) {
                return e;
            }
        }
        return nullptr;
    }
    // The panel pointer named list hides the fixture's method of that name, so this calls the base
    // class version explicitly.
    std::shared_ptr<common::IFriendListModel> list_() { return Friends::list(); }
    std::string title() const { return list->TxtTop->text(); }
};

TEST(FriendListPanel, TabsFilterOrderTitleAndButtons) {
    struct Row {
        Tab tab;
        std::vector<std::string> keys;
        const char* title;
        bool sortable;
        bool denyAll;
    };
    // The panel opens on Friend, so that row comes last and its press is a real change of tab. Of
    // the eight entries only five are listed: y, who blocked the player, and both denials appear
    // in no tab and in no count. Pending puts the received request from b before the sent one to
    // c, although c's is newer.
    const Row rows[] = {
        {Tab::Block, {"x"}, "Block(1)", false, false},
        {Tab::Pending, {"b", "c"}, "Pending(2)", false, true},
        {Tab::Friend, {"z", "d"}, "Friend(2)", true, false},
    };
    Panel t;
    ASSERT_NE(t.list, nullptr);
    EXPECT_EQ(t.title(), "Friend(2)");
    EXPECT_EQ(t.shownKeys(), (std::vector<std::string>{"z", "d"}));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // The pointer is taken before the press and used after it, because the pressed button is
        // the object whose state is checked.
        auto* button = row.tab == Tab::Friend  ? t.list->BtnFriend.get()
                       : row.tab == Tab::Block ? t.list->BtnBlock.get()
                                               : t.list->BtnPending.get();
        button->press();
        EXPECT_EQ(t.shownKeys(), row.keys);
        EXPECT_EQ(t.title(), row.title);
        EXPECT_EQ(t.list->BtnSort->interactable(), row.sortable);
        EXPECT_EQ(t.list->DenyAll->gameObject().activeSelf(), row.denyAll);
        // The button of the open tab is switched off and moved to the end of its siblings, so its
        // index is the child count minus one.
        EXPECT_FALSE(button->gameObject().activeSelf());
        EXPECT_EQ(button->gameObject().siblingIndex(),
                  button->gameObject().parent()->childCount() - 1);
    }
}

TEST(FriendListPanel, AnEmptyListShowsZeroAndNoDenyAll) {
    Panel t(std::vector<protocol::FriendItem>{});
    EXPECT_EQ(t.title(), "Friend(0)");
    EXPECT_TRUE(t.shownKeys().empty());
    // Pending is the tab that normally offers Deny All. With no request to deny, the button must
    // stay hidden there too.
    t.list->BtnPending->press();
    EXPECT_EQ(t.title(), "Pending(0)");
    EXPECT_FALSE(t.list->DenyAll->gameObject().activeSelf());
}

TEST(FriendListPanel, SortTogglesNameAndDateWithoutResettingTheTab) {
    Panel t;
    // The panel starts in date order with z first, so the first press changes to names and the
    // second returns to dates.
    t.list->BtnSort->press();
    EXPECT_EQ(t.list->sortState, MobileFriendListView::SortState::name);
    EXPECT_EQ(t.shownKeys(), (std::vector<std::string>{"d", "z"}));  // Adam, Zoe
    t.list->BtnSort->press();
    EXPECT_EQ(t.list->sortState, MobileFriendListView::SortState::date);
    EXPECT_EQ(t.shownKeys(), (std::vector<std::string>{"z", "d"}));
    EXPECT_EQ(t.list->friendListState, Tab::Friend);
}

TEST(FriendRow, MessageTextByRelationship) {
    struct Row {
        protocol::FriendItem item;
        std::optional<std::string> last;
        const char* shown;
    };
    // For a pending or denied entry the text depends on whether the player is the sender. For a
    // friend it is the last message, cut to 12 characters: the 12 of the first sample stay whole,
    // while the 13 of the second lose the final r and gain three dots. A missing message and an
    // empty one both show three dots alone.
    const Row rows[] = {
        {friendItem("1", Status::PENDING, "me", "c"), {}, "Waiting For Other To Accept"},
        {friendItem("2", Status::PENDING, "b", "me"), {}, "Waiting For Me To Accept"},
        {friendItem("3", Status::DENIED, "me", "q"), {}, "Denied By Me"},
        {friendItem("4", Status::DENIED, "r", "me"), {}, "Denied By Other"},
        {friendItem("5", Status::ACCEPTED, "a", "me"), {}, "..."},
        {friendItem("6", Status::ACCEPTED, "a", "me"), std::string(""), "..."},
        {friendItem("7", Status::ACCEPTED, "a", "me"), std::string("twelve chars"), "twelve chars"},
        {friendItem("8", Status::ACCEPTED, "a", "me"), std::string("thirteen char"),
         "thirteen cha..."},
    };
    for (const auto& row : rows) {
        auto item = row.item;
        item.LastMessage = row.last;
        const common::FriendItemSuper entry("me", item, false);
        EXPECT_EQ(FriendItemView::MessageOf(entry), row.shown) << *item.Id;
    }
    // Zero gives an empty text so that no number is drawn. The exact count is shown up to 10, and
    // 11 is the first value that becomes 10+.
    EXPECT_EQ(FriendItemView::UnreadText(0), "");
    EXPECT_EQ(FriendItemView::UnreadText(10), "10");
    EXPECT_EQ(FriendItemView::UnreadText(11), "10+");
}

// Users with parts missing show empty parts; an unusable achievement address loads nothing.
TEST(FriendRow, MissingPartsOfAUserCountAsEmpty) {
    protocol::UserItem bare = user("u", "Una");
    EXPECT_EQ(friend_user::genderSlug(bare), "");
    EXPECT_EQ(friend_user::statusSlug(bare), "");
    EXPECT_EQ(friend_user::avatarUrl(bare), "");
    // The address sits two optional levels deep, so the flags build the user with either level
    // absent, and the last field says what should be loaded.
    struct Row {
        bool bank;
        bool achievement;
        std::optional<std::string> url;
        std::optional<std::string> loaded;
    };
    // An address can be absent at three depths: no bank, no achievement, or no address in the
    // achievement. An empty text and the literal text null count as absent as well.
    const Row rows[] = {
        {false, false, {}, std::nullopt},
        {true, false, {}, std::nullopt},
        {true, true, {}, std::nullopt},
        {true, true, std::string("null"), std::nullopt},
        {true, true, std::string(""), std::nullopt},
        {true, true, std::string("/bank/gold.png"), std::string("/bank/gold.png")},
    };
    for (const auto& row : rows) {
        auto u = bare;
        if (row.bank) {
            u.BankItem.emplace();
            if (row.achievement) {
                u.BankItem->Achievement.emplace();
                u.BankItem->Achievement->Url = row.url;
            }
        }
        EXPECT_EQ(friend_user::achievementUrl(u), row.loaded) << row.url.value_or("(none)");
    }
    // The name is escaped before the colour is put around it. The user's own angle brackets are
    // shown as text, and only the tag added for the operator takes effect.
    EXPECT_EQ(friend_user::markedName(user("o", "<Op>", "operator")),
              "<color=Red>&lt;Op&gt;</color>");
    EXPECT_EQ(friend_user::markedName(user("p", "<Op>")), "&lt;Op&gt;");
}

// Now: Wednesday 2026-03-04 15:00 UTC, in a zone one hour ahead.
TEST(FriendRow, TimeLabelOnAFixedClockAndZone) {
    // Clock and zone are passed in as values, so the labels do not depend on the machine. Local
    // time is 16:00 here, one hour ahead of the UTC values in the table.
    const auto now = at(2026, 3, 4, 15, 0);
    const auto zone = std::chrono::minutes{60};
    struct Row {
        Time entry;
        const char* label;
    };
    // The limit of three days is measured on the time elapsed, while today is decided on the local
    // date. That is why 23:30 UTC on 3 March, half past midnight local time on the 4th, gets a
    // time and not a day name.
    const Row rows[] = {
        {now - 72h - 1min, "3/1/2026"},        // more than three days: the short date
        {now - 72h, "Sun"},                    // exactly three days: the day
        {now - 48h, "Mon"},                    // two days: the day
        {at(2026, 3, 4, 8, 41), "9:41 AM"},    // earlier today, local time
        {at(2026, 3, 3, 23, 30), "12:30 AM"},  // yesterday in UTC, today locally
        {now + 2h, "6:00 PM"},                 // clock skew: still today
        {now + 48h, "Fri"},                    // clock skew: never a negative-day date
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FriendItemView::TimeLabel(row.entry, now, zone), row.label);
    }
}

TEST(FriendRow, RowsShowTheOtherUserLiterallyWithBadgeAndSelection) {
    auto items = everyKind();
    // Name and message contain rich text tags of their own. If they reached the labels unescaped,
    // they would be interpreted instead of shown.
    items[0].Sender->UserName = std::string("<b>Zoe</b>");
    items[0].LastMessage = std::string("<color=red>hi</color>");
    items[0].NewMessageCount = 11;
    Panel t(items);
    auto* row = t.rowOf("z");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UserNameText->text(), ui::escapeRichText("<b>Zoe</b>"));
    // The message is cut first and escaped afterwards. The 12 characters kept are the 11 of the
    // opening tag and the h. Escaping first would let the cut count, and possibly split, the
    // escape sequences.
    EXPECT_EQ(row->MessageText->TxtMessage->text(),
              ui::escapeRichText(common::SubTextVO::Cut("<color=red>hi</color>", 12)));
    EXPECT_EQ(row->MessageCountText->text(), "10+");
    EXPECT_TRUE(row->ImgCountText->gameObject().activeSelf());
    EXPECT_FALSE(row->BG->activeSelf());
    auto* adam = t.rowOf("d");
    ASSERT_NE(adam, nullptr);
    // Adam has no unread messages, so both the badge image and its text must be empty, not a badge
    // showing 0.
    EXPECT_FALSE(adam->ImgCountText->gameObject().activeSelf());
    EXPECT_EQ(adam->MessageCountText->text(), "");

    t.list->BtnBlock->press();
    auto* blocked = t.rowOf("x");
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->MessageText->TxtMessage->text(), "Blocked by me");
    // Either sign is enough: the object's name contains BlockItem, or the row shows the blocked
    // user's name. The label is read only when the first check fails.
    EXPECT_EQ(blocked->gameObject().name().find("BlockItem") != std::string::npos ||
                  blocked->TxtBlockName->text() == "name-x",
              true);
}

TEST(FriendListPanel, ThePressOfARowOpensTheChatOfAFriendAndTheCardOfOthers) {
    Panel t;
    // For a friend the press selects the entry, opens the chat and marks the messages as read,
    // taking Zoe's 3 unread to 0. For a pending entry it selects the entry too, but opens the
    // detail card.
    t.rowOf("z")->clickButton->press();
    EXPECT_EQ(t.model<ICurrentFriendModel>()->FriendItem(), t.entry("z"));
    EXPECT_EQ(t.count("prefab_add=FriendChatPrefab"), 1);
    EXPECT_EQ(t.entry("z")->NewMessageCount(), 0);
    t.list->BtnPending->press();
    t.rowOf("b")->clickButton->press();
    EXPECT_EQ(t.count("prefab_add=FriendDetailPrefab"), 1);
    EXPECT_EQ(t.model<ICurrentFriendModel>()->FriendItem(), t.entry("b"));
}

TEST(FriendListPanel, HighlightSwitchesToTheEntrysTabAndSelectsItsRow) {
    struct Row {
        const char* key;  // "": none
        Tab tab;
    };
    // The rows run in order on a single panel, so each of the first three has to change the tab.
    // The last one selects nobody and must leave the tab where the row before it put it.
    const Row rows[] = {
        {"x", Tab::Block}, {"c", Tab::Pending}, {"d", Tab::Friend}, {"", Tab::Friend}};
    Panel t;
    auto current = t.model<ICurrentFriendModel>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // An empty key is recognised by its first character and passes a null entry, which clears
        // the selection.
        current->FriendItem(*row.key ? t.entry(row.key) : nullptr);
        EXPECT_EQ(t.list->friendListState, row.tab);
        for (const auto& key : t.shownKeys()) {
            // Exactly the row of the selected user is highlighted. For the empty key no row
            // matches, so every highlight must be off.
            EXPECT_EQ(t.rowOf(key)->BG->activeSelf(), key == row.key) << key;
        }
    }
    // Data of another type reaches the view as none.
    current->FriendItem(t.entry("z"));
    // The row of z was selected just before this, so a dark background here means the selection
    // was removed and not that it was missing all along.
    t.d().dispatch("CURRENT_FRIEND_UPDATE", std::string("z"));
    EXPECT_FALSE(t.rowOf("z")->BG->activeSelf());
}

TEST(FriendListPanel, ANewLastMessageUpdatesMovesOrBlinks) {
    // A white icon has a green value of 1, and the red tint of the blink lowers it. The limit of
    // 0.9 leaves room for the tint still fading in or out.
    const auto red = [](const ui::Image& icon) { return icon.color().g < 0.9F; };
    struct Row {
        const char* name;
        bool byName;
        const char* key;
        bool otherTab;
        std::vector<std::string> order;
        bool blinks;
    };
    // What happens depends on the order and on the tab shown. By date the entry with the new
    // message goes to the front, by name it keeps its place. When the Pending tab is open, its
    // rows stay as they are and the Friend tab blinks instead.
    const Row rows[] = {
        {"the topmost row in place", false, "z", false, {"z", "d"}, false},
        {"a lower row to the front by date", false, "d", false, {"d", "z"}, false},
        {"a lower row stays by name", true, "z", false, {"d", "z"}, false},
        {"a row out of view blinks the Friend tab", false, "d", true, {"b", "c"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Panel t;
        if (row.byName) {
            t.list->BtnSort->press();
        }
        if (row.otherTab) {
            t.list->BtnPending->press();
        }
        // The message is written into the model's own entry first and only then announced, because
        // the row takes its text from that entry.
        auto entry = t.entry(row.key);
        entry->LastMessage("fresh line");
        t.d().dispatch(FriendListModel::UPDATE_LAST_MESSAGE, entry);
        EXPECT_EQ(t.shownKeys(), row.order);
        // With the Pending tab open there is no row for this user, and rowOf would return null.
        if (!row.otherTab) {
            EXPECT_EQ(t.rowOf(row.key)->MessageText->TxtMessage->text(), "fresh line");
        }
        t.s.frame(25);  // half a second of the blink
        EXPECT_EQ(red(*t.list->ImgFriend), row.blinks);
    }
}

TEST(FriendListPanel, QueuedRequestsBlinkThePendingTabOnceAndEmptyTheQueue) {
    Window t;
    t.ready(Friends::standard());
    auto noti = t.model<IFriendNotificationModel>();
    // The event arrives before the window exists, so n's request joins b's from the standard list
    // in the queue. Opening the window must take both and start a single blink.
    t.event(203, 35, jsonOf(friendItem("9", Status::PENDING, "n", "me")));
    // Without this check an empty queue at the end would prove nothing.
    ASSERT_FALSE(noti->NotiFriends().empty());
    Logged logged;
    t.open("FriendPrefab");
    EXPECT_TRUE(noti->NotiFriends().empty());
    EXPECT_EQ(countOf(logged, "Pending tab blinks"), 1);
    EXPECT_EQ(countOf(logged, "Block tab blinks"), 0);
}

TEST(FriendListPanel, BadRowsAndOtherDataGiveNoRowAndNoFault) {
    Panel t;
    Logged logged;
    // The item is built complete and then loses its recipient, so neither of its users is the
    // other one. It is placed at the front of the list, where a row made for it would be the first
    // one shown.
    protocol::FriendItem lonely = friendItem("9", Status::ACCEPTED, "me", "nobody");
    lonely.Recipient.reset();
    auto entries = t.list_()->Friends();
    entries.insert(entries.begin(), std::make_shared<common::FriendItemSuper>("me", lonely, false));
    t.list_()->Friends(entries);
    // The number 42 stands in for a payload of a type the view does not expect. After each of
    // these events the two good rows must still be there in the same order.
    t.d().dispatch("FRIEND_LIST_UPDATE", 42);
    EXPECT_EQ(t.shownKeys(), (std::vector<std::string>{"z", "d"}));
    EXPECT_GE(countOf(logged, "has no other user"), 1);
    for (const char* name :
         {"UPDATE_LAST_MESSAGE", "UPDATE_FRIEND_ITEM", "CURRENT_FRIEND_UPDATE"}) {
        t.d().dispatch(name, 42);
    }
    EXPECT_EQ(t.shownKeys(), (std::vector<std::string>{"z", "d"}));
}

TEST(FriendListPanel, SeveralHundredEntriesKeepOnlyTheVisibleRows) {
    std::vector<protocol::FriendItem> many;
    for (int i = 0; i < 600; ++i) {
        many.push_back(
            friendItem(std::to_string(i), Status::ACCEPTED, "u" + std::to_string(i), "me"));
    }
    Panel t(many);
    // The title counts all 600 entries, while the view builds row objects only for the part that
    // is visible. The upper limit of 20 fails if a row is ever built for every entry.
    EXPECT_EQ(t.title(), "Friend(600)");
    EXPECT_GT(t.list->mLoopListView->shownCount(), 0);
    EXPECT_LT(t.list->mLoopListView->shownCount(), 20);
}

// An entry without a time shows the clock's reading. This clock repeats and
// then moves on (0, 0, 1, 1, 1, 2, …), as a coarse clock does: comparing fresh
// readings gave no consistent order and ran the sort past the list's front.
// Each entry is read once per sort, so the order follows the readings.
TEST(FriendListOrder, EntriesWithoutATimeSortOnOneReadingEach) {
    std::int64_t calls = 0;
    // The clock counts its own calls and divides by 3, so calls 1 and 2 give 0, calls 3 to 5 give
    // 1 and call 6 gives 2. It holds the counter by reference, which lets the test start it again.
    const common::FriendItemSuper::Clock coarse = [&calls] {
        return json::DateTime(Time{Time::duration{++calls / 3}});
    };
    std::vector<common::FriendEntry> all;
    std::vector<std::string> friends;
    std::vector<std::string> pending;
    for (int i = 0; i < 300; ++i) {
        // Every third entry is a request, which makes 100 pending entries and 200 friends, mixed
        // in one list. The two key lists record the order of insertion within each kind.
        const bool accepted = i % 3 != 0;
        const std::string key = "u" + std::to_string(i);
        all.push_back(std::make_shared<common::FriendItemSuper>(
            "me",
            friendItem(std::to_string(i), accepted ? Status::ACCEPTED : Status::PENDING, key, "me"),
            false, coarse));
        (accepted ? friends : pending).push_back(key);
    }
    // The n-th entry shown reads (n + 1) / 3: latest reading first, ties in list order.
    const auto byReadings = [](const std::vector<std::string>& keys) {
        std::vector<std::string> out;
        // The last of the keys gets the highest reading, so the loop starts there: 200 friends
        // give 200 / 3 = 66. That reading belongs to the entries at index 197, 198 and 199, which
        // come first and in that order.
        for (auto last = static_cast<std::int64_t>(keys.size()) / 3; last >= 0; --last) {
            for (std::size_t n = 0; n < keys.size(); ++n) {
                if (static_cast<std::int64_t>(n + 1) / 3 == last) {
                    out.push_back(keys[n]);
                }
            }
        }
        return out;
    };
    const auto shown = [&](Tab tab) {
        // The counter must start at 0 for each sort. If it ran on from 200, the first three
        // entries would all read 67, while the expected order has only two entries in its first
        // group. It also means that entries of the other kind must not be read during the sort.
        calls = 0;
        std::vector<std::string> out;
        for (const auto& e :
             MobileFriendListView::EntriesOf(all, tab, MobileFriendListView::SortState::date)) {
            out.push_back(e->OtherUserItem()->UserKey.value_or(""));
        }
        return out;
    };
    EXPECT_EQ(shown(Tab::Friend), byReadings(friends));
    EXPECT_EQ(shown(Tab::Pending), byReadings(pending));
}

TEST(FriendButton, BlinksOnceForNewsAndStops) {
    Window t;
    t.ready(Friends::standard());
    t.open("FriendButtonPrefab");
    auto* button = t.shown("FriendButtonPrefab")->getComponent<MobileFriendButtonView>();
    ASSERT_NE(button, nullptr);
    auto& icon = *button->ImgButton;
    const auto white = [&] { return icon.color() == ui::Color::white(); };

    // Grey is neither the resting white nor the tint, so any change made by the cancel would show.
    icon.setColor(ui::Color::grey());
    t.d().dispatch(FriendNotificationModel::CANCEL_BUTTON_NOTI_EVENT);
    EXPECT_EQ(icon.color(), ui::Color::grey());  // no blink yet: nothing changes

    // The event is sent twice to check that a second one does not start a second routine beside
    // the first.
    t.d().dispatch(FriendNotificationModel::NEW_BUTTON_NOTI_EVENT);
    t.d().dispatch(FriendNotificationModel::NEW_BUTTON_NOTI_EVENT);
    EXPECT_TRUE(button->Blinking());
    t.s.frame(25);
    EXPECT_FALSE(white());
    t.d().dispatch(FriendNotificationModel::CANCEL_BUTTON_NOTI_EVENT);
    EXPECT_FALSE(button->Blinking());
    t.s.frame(150);  // a second routine would tint it again
    EXPECT_TRUE(white());

    t.d().dispatch(FriendNotificationModel::NEW_BUTTON_NOTI_EVENT);
    t.open("FriendPrefab");  // the window shows: the routine ends at its next cycle
    // Gives the routine enough frames to reach the end of its cycle, see that the window is open,
    // and put the icon back to white.
    t.s.frame(250);
    EXPECT_FALSE(button->Blinking());
    EXPECT_TRUE(white());
    t.d().dispatch(FriendNotificationModel::NEW_BUTTON_NOTI_EVENT);
    EXPECT_FALSE(button->Blinking());  // no blink while the window is shown
}

TEST(FriendButton, APressOpensTheWindow) {
    Window t;
    t.ready(Friends::standard());
    t.open("FriendButtonPrefab");
    t.shown("FriendButtonPrefab")->getComponent<MobileFriendButtonView>()->ClickButton->press();
    // The window is looked up only after a few frames, since the press need not have it on screen
    // at once.
    t.s.frame(3);
    EXPECT_NE(t.shown("FriendPrefab"), nullptr);
}

TEST(FriendButton, HidesWhileARoomIsOpen) {
    Window t;
    t.ready(Friends::standard());
    t.open("FriendButtonPrefab");
    // Refers to the button's own object and not to the prefab, because it is the button that gets
    // hidden while the view around it stays open.
    auto& button = t.shown("FriendButtonPrefab")
                       ->getComponent<MobileFriendButtonView>()
                       ->ClickButton->gameObject();
    EXPECT_TRUE(button.activeSelf());
    t.makeRoom(common::testing::roomItem("dice-1", 4));
    t.s.frame();
    EXPECT_FALSE(button.activeSelf());
}

TEST(FriendConfirm, TheQuestionNamesTheKindAndTheUserLiterally) {
    // Question returns plain text without escaping. Without a user the name is left out and the
    // kind stands directly before the question mark.
    EXPECT_EQ(MobileFriendConfirmView::Question("UnFriend", user("z", "Zed")),
              "Are you sure want to UnFriend Zed ?");
    EXPECT_EQ(MobileFriendConfirmView::Question("Deny All", std::nullopt),
              "Are you sure want to Deny All ?");
    Window t;
    t.ready(Friends::standard());
    auto confirm = t.model<IFriendConfirmModel>();
    // User and kind are set in the model before the dialog opens, and the view fills its title and
    // question from them. The whole question is escaped, so the tags in the name appear as text.
    confirm->UserItem(user("a", "<b>Ann</b>"));
    confirm->ConfirmType(std::string(ConfirmType::Block));
    t.open("FriendConfirmPrefab");
    auto* view = t.shown("FriendConfirmPrefab")->getComponent<MobileFriendConfirmView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TxtTittle->text(), "Block");
    EXPECT_EQ(view->TxtInfo->text(), ui::escapeRichText("Are you sure want to Block <b>Ann</b> ?"));
}

// OK closes the dialog and ends search mode before the operation of the kind.
TEST(FriendConfirm, OkClosesEndsSearchModeThenStartsTheOperationOfTheKind) {
    struct Row {
        std::string kind;
        std::optional<protocol::UserItem> user;
        int code;  // 0: nothing sent
    };
    // UnFriend and Cancel Request send the same code, since withdrawing a request removes the
    // entry just as ending a friendship does. Deny All is the one kind that works without a user.
    // An unknown kind, or a missing user for the others, sends nothing.
    const Row rows[] = {
        {"UnFriend", user("a", "name-a"), 61},
        {"Cancel Request", user("c", "name-c"), 61},
        {"Block", user("a", "name-a"), 59},
        {"Deny All", std::nullopt, 64},
        {"Something else", user("a", "name-a"), 0},
        {"UnFriend", std::nullopt, 0},
        {"Block", std::nullopt, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind + (row.user ? " with a user" : " without a user"));
        Window t;
        t.ready(Friends::standard());
        auto confirm = t.model<IFriendConfirmModel>();
        confirm->UserItem(row.user);
        confirm->ConfirmType(row.kind);
        t.open("FriendConfirmPrefab");
        // Opening the dialog produces events of its own. Clearing them makes the first two entries
        // below the first two effects of the press.
        t.events.clear();
        Logged logged;
        const auto sent = t.server->sent.size();
        t.shown("FriendConfirmPrefab")->getComponent<MobileFriendConfirmView>()->BtnOk->press();
        ASSERT_GE(t.events.size(), 2u);
        EXPECT_EQ(t.events[0], "prefab_remove=FriendConfirmPrefab");
        EXPECT_EQ(t.events[1], "exit_search_mode");
        if (row.code == 0) {
            // Compares the total of all requests, so a request with an unexpected code is noticed
            // as well. The dialog has closed by then even though nothing is sent.
            EXPECT_EQ(t.server->sent.size(), sent);
        } else {
            ASSERT_EQ(t.server->sent.size(), sent + 1);
            EXPECT_EQ(t.server->count(static_cast<std::uint8_t>(row.code)), 1);
        }
        // The warning is expected only where the missing user is what stopped the operation.
        if (!row.user && row.kind != "Deny All" && row.kind != "Something else") {
            EXPECT_TRUE(logged.has(log::Level::Warning, "without a user"));
        }
        t.s.frame(2);
        EXPECT_EQ(t.shown("FriendConfirmPrefab"), nullptr);
    }
}

TEST(FriendForwardUser, TheCardShowsTheForwardedUserAndHidesWithoutOne) {
    struct Row {
        protocol::UserItem user;
        const char* name;
    };
    auto boss = user("s", "Boss", "admin");
    // With 13 characters the message is one over the limit of 12, so the card shows it shortened
    // in the same way as a list row.
    boss.UserMessage = std::string("thirteen char");
    const Row rows[] = {
        {boss, "<color=Red>Boss</color>"},
        {user("p", "Plain <i>"), "Plain &lt;i&gt;"},
    };
    for (const auto& row : rows) {
        Window t;
        t.ready(Friends::standard());
        // The window is not opened by the test here: the forward itself has to bring it up, and a
        // few frames later the card can be read.
        t.d().dispatch(FriendEvent::FORWARD_FRIEND_INFO, row.user);
        t.s.frame(3);
        auto* card = t.part<MobileForwardUserView>("FriendPrefab", "Panel/RightPanel/ForwardUser");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(card->UserNameText->text(), row.name);
        if (row.user.UserMessage) {
            EXPECT_EQ(card->DescText->TxtMessage->text(), "thirteen cha...");
        }
    }
    Window t;
    t.ready(Friends::standard());
    // Opened directly, with nobody forwarded, the window still contains the card, but it must be
    // hidden.
    t.open("FriendPrefab");
    auto* card = t.part<MobileForwardUserView>("FriendPrefab", "Panel/RightPanel/ForwardUser");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->gameObject().activeSelf());
}

}  // namespace
}  // namespace quorva::social::testing
