/*
 * Drives the profile, password, user name, report and other-user screens through Profiles and
 * checks their texts, their button states and what they send. Each test or table row builds its
 * own Profiles, so no state crosses rows: it readies a user or starts in the update_username
 * state, opens the prefab by name and clicks paths inside it. Results are read back from t.sent,
 * t.heard, t.profiles and t.toasts. A user to show or report is put into its model before open(),
 * and t.heard is cleared before an action whose events are compared, so that the events of opening
 * don't count.
 */
#include <gtest/gtest.h>

#include "lobby/profile/ChangePasswordView.h"
#include "lobby/profile/ChangeUserNameView.h"
#include "lobby/profile/UserInfoView.h"
#include "platform/ui/Toggle.h"
#include "tests/lobby/profile/ProfileFixture.h"

namespace quorva::lobby::testing {
namespace {

using G = protocol::GenderCode;
using V = protocol::VisibleStatusCode;
constexpr const char* kOwn = "UserInfoPrefab";

// Gives null instead of dereferencing when the screen is not shown, so callers stop at ASSERT_NE
// before they touch the view's fields.
template <class T>
T* viewOf(Profiles& t, std::string_view screen) {
    auto* o = t.shown(screen);
    return o != nullptr ? o->getComponent<T>() : nullptr;
}

// A save sends a whole profile, so what a row leaves alone must go out with the signed-in user's
// present value. The row "status alone" picks one status option: Away is sent together with the
// untouched Female and the 05.png avatar.
TEST(OwnProfile, SaveSendsWhatChangedAndTheCurrentValuesForTheRest) {
    struct Row {
        const char* name;
        // Clicked in this order, so a drop-down is opened before one of its options is picked.
        std::vector<const char*> clicks;
        const char* text;  // the status text at saving
        // Cancel is clicked after the choices and before the text is typed, so the choices must be
        // dropped while the text still goes out.
        bool cancelFirst;
        // From here down the fields are expected results of the save, not inputs.
        G gender;
        V status;
        const char* avatar;
        // Differs from the text in the last row only, where an empty status text becomes "...".
        const char* message;
    };
    const Row rows[] = {
        {"nothing but the text",
         {},
         "new words",
         false,
         G::Female,
         V::Active,
         "http://img/avatars/05.png",
         "new words"},
        {"status alone",
         {"Panel/BtnDropDownStatus", "Panel/PanelStatus/BtnStatusPrefab[2]"},
         "cards tonight",
         false,
         G::Female,
         V::Away,
         "http://img/avatars/05.png",
         "cards tonight"},
        {"gender alone",
         {"Panel/BtnDropDownGender", "Panel/PanelGender/BtnGenderPrefab[2]"},
         "cards tonight",
         false,
         G::Male,
         V::Active,
         "http://img/avatars/05.png",
         "cards tonight"},
        {"a listed avatar",
         {"Panel/Avatars/AvatarContent/BtnAvatarPrefab[3]"},
         "cards tonight",
         false,
         G::Female,
         V::Active,
         "/avatars/03.png",
         "cards tonight"},
        {"the own picture",
         {"Panel/Avatars/BtnDefaultAvatar"},
         "cards tonight",
         false,
         G::Female,
         V::Active,
         "http://img/own.png",
         "cards tonight"},
        {"cancel, then save",
         {"Panel/BtnDropDownStatus", "Panel/PanelStatus/BtnStatusPrefab[2]"},
         "cards tonight",
         true,
         G::Female,
         V::Active,
         "http://img/avatars/05.png",
         "cards tonight"},
        {"an empty status text",
         {},
         "",
         false,
         G::Female,
         V::Active,
         "http://img/avatars/05.png",
         "..."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Profiles t;
        t.avatars->ListImages({});
        t.ready(signedIn());
        t.open(kOwn);
        auto* view = viewOf<UserInfoView>(t, kOwn);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(t.button(kOwn, "Panel/BtnSave")->interactable());
        for (const char* c : r.clicks) {
            EXPECT_TRUE(t.click(kOwn, c)) << c;
        }
        // Save starts out disabled and picking an option enables it. Rows without clicks skip this
        // check, since they change only the text, and that later.
        if (!r.clicks.empty()) {
            EXPECT_TRUE(t.button(kOwn, "Panel/BtnSave")->interactable());
        }
        // The choice undone here is the one that yields Away in "status alone"; after Cancel the
        // label reads Active again and Active is what the save sends.
        if (r.cancelFirst) {
            EXPECT_TRUE(t.click(kOwn, "Panel/BtnCancel"));
            EXPECT_EQ(t.textOf(kOwn, "Panel/BtnDropDownStatus/TxtCurrentStatus"), "Active");
        }
        view->InputFieldDesc->setText(r.text);
        // Called directly instead of through BtnSave, so that rows which click nothing can save
        // whatever state the button is in.
        view->UpdateProfile();
        // Must stop the test on failure, because front() on an empty container is undefined. It
        // also proves that the clicks and Cancel sent no profile of their own.
        ASSERT_EQ(t.profiles.size(), 1u);
        const auto& sent = t.profiles.front();
        EXPECT_EQ(sent.Message, r.message);
        EXPECT_EQ(sent.GenderCode, r.gender);
        EXPECT_EQ(sent.VisibleStatusCode, r.status);
        // Comparing as an optional makes an unset AvatarUrl fail the check instead of being
        // dereferenced.
        EXPECT_EQ(sent.AvatarUrl, std::optional<std::string>(r.avatar));
        // The input field takes over the text as it was sent, so an empty one shows "..." after
        // the save, and BtnSave goes back to disabled.
        EXPECT_EQ(view->InputFieldDesc->text(), r.message);
        EXPECT_FALSE(t.button(kOwn, "Panel/BtnSave")->interactable());
    }
}

// Runs the same bare user through three login providers. The screen must open without the optional
// data, and only the password button may differ between the runs.
TEST(OwnProfile, FillsWhatTheUserHasAndOffersThePasswordOnlyToOwnAccounts) {
    for (auto provider :
         {protocol::SocialProviderCode::Quorva, protocol::SocialProviderCode::QuorvaGuest,
          protocol::SocialProviderCode::Facebook}) {
        Profiles t;
        t.login->Provider = provider;
        protocol::UserItem bare;  // no avatar, gender, status, bank or gift
        bare.UserKey = std::string("k-bare");
        // The tags are part of the expected text below: the name must appear exactly as stored,
        // not as markup.
        bare.UserName = std::string("<b>bare</b>");
        t.ready(bare);
        t.open(kOwn);
        ASSERT_NE(t.shown(kOwn), nullptr);
        EXPECT_EQ(t.textOf(kOwn, "Panel/TxtName"), "<b>bare</b>");
        // A missing gift switches a placeholder on, while BankObj and CoverObj are switched off.
        EXPECT_TRUE(t.active(kOwn, "Panel/BtnGift/ObjEmptyGift"));
        EXPECT_FALSE(t.active(kOwn, "Panel/BankObj"));
        EXPECT_FALSE(t.active(kOwn, "Panel/CoverObj"));
        // The button is present for all three providers; only Quorva makes it interactable, so a
        // guest or a Facebook login can't reach the password form from here.
        EXPECT_EQ(t.button(kOwn, "Panel/BtnPassword")->interactable(),
                  provider == protocol::SocialProviderCode::Quorva);
    }
}

TEST(OwnProfile, ItsButtonsOpenTheLogThePasswordFormAndTheUpload) {
    Profiles t;
    t.ready(signedIn());
    t.open(kOwn);
    // Drops the events of opening, since the next check compares the complete list.
    t.heard.clear();
    EXPECT_TRUE(t.click(kOwn, "Panel/BtnLog"));
    // The order matters: the profile is removed before the log is added.
    EXPECT_EQ(t.heard,
              (std::vector<std::string>{"prefab_remove UserInfoPrefab", "prefab_add LogPrefab"}));
    // The log button closed the profile, so frames are run and the profile is opened afresh before
    // its upload button can be clicked.
    t.frame(2);
    t.open(kOwn);
    EXPECT_TRUE(t.click(kOwn, "Panel/Avatars/BtnUploadAvatar"));
    EXPECT_EQ(t.sent.back(), "SHOW_UPLOADER_VIEW");
}

// An empty error marks a valid row. The limits are pinned from both sides at the top, where 30
// letters pass and 31 fail, while at the bottom 6 pass and 3 fail. An empty new password also
// lacks a lower case letter and is too short, yet it reports "should not be empty", so that check
// comes before the other two.
TEST(PasswordForm, ChecksBothFieldsInOrderAndSendsOnlyAValidChange) {
    struct Row {
        const char* current;
        std::string next;
        const char* error;
    };
    const Row rows[] = {
        {"", "abcdef", "Password should not be empty"},
        {"  \t", "abcdef", "Password should not be empty"},
        {"old", "", "Password should not be empty"},
        {"old", "ABCD123", "Password should contain At least one lower case letter"},
        {"old", "abc", "Password should not be less than 6 or greater than 30 characters"},
        {"old", std::string(31, 'a'),
         "Password should not be less than 6 or greater than 30 characters"},
        {"old", "abcdef", ""},
        {"old", std::string(30, 'a'), ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.next);
        Profiles t;
        t.ready(signedIn());
        t.open("ChangeUserPasswordPrefab");
        auto* view = viewOf<ChangePasswordView>(t, "ChangeUserPasswordPrefab");
        ASSERT_NE(view, nullptr);
        view->CurrentPasswordInputField->setText(r.current);
        view->NewPasswordInputField->setText(r.next);
        t.heard.clear();
        // The click lands in the refused rows too: the button is not disabled by bad input, the
        // check happens on submit.
        EXPECT_TRUE(t.click("ChangeUserPasswordPrefab", "Panel/SubmitButton"));
        const bool ok = std::string(r.error).empty();
        EXPECT_EQ(t.textOf("ChangeUserPasswordPrefab", "Panel/ErrorText"), r.error);
        // A refused change sends nothing and leaves the form open; a valid one makes exactly one
        // entry in each list.
        EXPECT_EQ(t.sent.size(), ok ? 1u : 0u);
        EXPECT_EQ(t.heard.size(), ok ? 1u : 0u) << "the form closes at once on success";
    }
}

// Covers the form's own checks row by row, then a refusal that arrives as an event. An underscore
// may end a name ("abc_") but not start it or be doubled. Reserved words are found anywhere in the
// name and in any case, as in "xxADMINxx", which meets the character rule and so gets the other
// message.
TEST(UserNameForm, ChecksTheNameShowsTheServersRefusalAndStays) {
    struct Row {
        const char* name;
        bool ok;
        const char* error;
    };
    const char* kRule = "Username Required 3-16 Character, letters A-Z, numbers 0-9, and _";
    const char* kWord = "Username can not contain quorva, admin or operator";
    const Row rows[] = {
        {"ab", false, kRule},        {"_abc", false, kRule},     {"ab__c", false, kRule},
        {"", false, kRule},          {"a b c", false, kRule},    {"abc_", true, ""},
        {"xxADMINxx", false, kWord}, {"myDeReDe", false, kWord}, {"Operator1", false, kWord},
        {"player_1", true, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts in the state that asks for a user name, without ready(): no signed-in user is set
        // up for this form.
        Profiles t(common::MainStates::update_username);
        t.open("ChangeUserNamePrefab");
        auto* view = viewOf<ChangeUserNameView>(t, "ChangeUserNamePrefab");
        ASSERT_NE(view, nullptr);
        view->UserNameText->setText(r.name);
        EXPECT_TRUE(t.click("ChangeUserNamePrefab", "Panel/SubmitButton"));
        EXPECT_EQ(t.textOf("ChangeUserNamePrefab", "Panel/ErrorText"), r.error);
        // An accepted name is noted as the event, a blank and the name, such as
        // "state_update_username_waiting abc_". A refused one must leave the list empty.
        EXPECT_EQ(
            t.sent,
            r.ok ? std::vector<std::string>{std::string("state_update_username_waiting ") + r.name}
                 : std::vector<std::string>{});
    }
    Profiles t(common::MainStates::update_username);
    t.open("ChangeUserNamePrefab");
    // The refusal text is shown with its tags as plain characters.
    t.main->Dispatcher().dispatch("user_name_update_error", std::string("<i>Taken</i>, sorry"));
    EXPECT_EQ(t.textOf("ChangeUserNamePrefab", "Panel/ErrorText"), "<i>Taken</i>, sorry");
    // A payload that is not text is ignored, so the earlier refusal stays readable instead of
    // being wiped.
    t.main->Dispatcher().dispatch("user_name_update_error", 42);
    EXPECT_EQ(t.textOf("ChangeUserNamePrefab", "Panel/ErrorText"), "<i>Taken</i>, sorry");
    EXPECT_NE(t.shown("ChangeUserNamePrefab"), nullptr);
}

// Follows one report from no reason chosen to sent. Reasons are toggles, and the button is enabled
// only while one is on.
TEST(ReportForm, TheButtonFollowsTheReasonsAndTheThanksWaitsForTheReply) {
    Profiles t;
    t.ready(signedIn());
    protocol::UserItem target;
    target.UserName = std::string("Mira");
    // The form takes the reported player from this model, so it is filled before the form opens;
    // the name turns up in the sent text.
    t.report->Target(std::make_shared<protocol::UserItem>(target));
    t.open("ReportPrefab");
    auto* report = t.button("ReportPrefab", "Panel/BtnReport");
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->interactable());
    EXPECT_TRUE(t.click("ReportPrefab", "Panel/Reasons/Reason1"));
    EXPECT_TRUE(report->interactable());
    EXPECT_TRUE(t.click("ReportPrefab", "Panel/Reasons/Reason1"));
    EXPECT_FALSE(report->interactable()) << "switched off again";
    // Reason1 was switched off again, so only the text of Reason3, "Harassment", may appear in the
    // report.
    EXPECT_TRUE(t.click("ReportPrefab", "Panel/Reasons/Reason3"));
    t.heard.clear();
    EXPECT_TRUE(t.click("ReportPrefab", "Panel/BtnReport"));
    EXPECT_EQ(t.sent, std::vector<std::string>{"76 Report player Mira - Harassment"});
    EXPECT_TRUE(t.toasts.empty()) << "no thanks before the server answers";
    // The form goes away on the click itself, although no reply has come.
    EXPECT_EQ(t.heard, std::vector<std::string>{"prefab_remove ReportPrefab"});
}

// One fresh screen per button. Reporting and checking coins leave the profile open; the other
// buttons close it.
TEST(OtherProfile, ActionsReachTheirModulesAndCloseOnlyWhereTheyShould) {
    struct Row {
        const char* button;
        const char* sent;  // none: nothing dispatched
        // Closing is seen as a single prefab_remove event; for false no event at all may be heard.
        bool closes;
    };
    const Row rows[] = {
        {"Panel/BtnReport", "show_user_report", false},
        {"Panel/BtnCheckCoin", "show_user_coin u-mira", false},
        {"Panel/BtnGive", "BANK_GIVE", true},
        {"Panel/BtnGift", "SHOW_GIFT_SHOP", true},
        {"Panel/BtnFriendDetail", "FORWARD_FRIEND_INFO", true},
        {"Panel/BtnChat", "FORWARD_FRIEND_INFO", true},
        {"Panel/BtnWhere", "room_forward_join", true},
        {"Panel/BtnClose", nullptr, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        Profiles t;
        t.ready(signedIn());
        protocol::UserItem mira;
        mira.UserKey = std::string("u-mira");
        mira.UserName = std::string("Mira");
        mira.UserMessage = std::string("<b>hi</b>");
        protocol::BankItem bank;
        bank.Coin = 3450000;
        mira.BankItem = bank;
        protocol::RoomItem room;
        room.RoomID = std::string("dice-1a");
        room.Name = std::string("Lucky Seven");
        room.RoomType = 4;
        // Rooms is an optional list, so it is created if absent and the room is then added through
        // the reference to it.
        mira.GameUserItem = protocol::GameUserItem{};
        (mira.GameUserItem->Rooms ? mira.GameUserItem->Rooms.value()
                                  : mira.GameUserItem->Rooms.emplace())
            .push_back(room);
        t.profile->UserItem(std::make_shared<protocol::UserItem>(mira));
        t.open("OtherProfilePrefab");
        ASSERT_NE(t.shown("OtherProfilePrefab"), nullptr);
        // Coins are grouped by thousands: 3450000 reads "3,450,000".
        EXPECT_EQ(t.textOf("OtherProfilePrefab", "Panel/Coins/TxtCoin"), "3,450,000");
        EXPECT_EQ(t.textOf("OtherProfilePrefab", "Panel/TxtDesc"), "<b>hi</b>");
        EXPECT_EQ(t.textOf("OtherProfilePrefab", "Panel/BtnWhere/TxtWhere"), "Lucky Seven");
        // The user from signedIn() has no admin role here, so both kick buttons are hidden; the
        // next test adds the role and sees BtnKickUser.
        EXPECT_FALSE(t.active("OtherProfilePrefab", "Panel/BtnKickUser"));
        EXPECT_FALSE(t.active("OtherProfilePrefab", "Panel/BtnKickIP"));
        t.heard.clear();
        EXPECT_TRUE(t.click("OtherProfilePrefab", r.button));
        EXPECT_EQ(t.sent, r.sent ? std::vector<std::string>{r.sent} : std::vector<std::string>{});
        EXPECT_EQ(t.heard, r.closes ? std::vector<std::string>{"prefab_remove OtherProfilePrefab"}
                                    : std::vector<std::string>{});
        // Only BtnClose clears the selected user. BtnGive, for one, closes the screen too but
        // leaves the user in the model.
        EXPECT_EQ(t.profile->UserItem() == nullptr, std::string(r.button) == "Panel/BtnClose");
    }
}

// Every optional field of the shown user is unset. The admin role is added before ready(), so that
// the kick button is there to be clicked.
TEST(OtherProfile, AUserWithoutAKeyStillOpensAndKeyActionsDoNothing) {
    Profiles t;
    auto admin = signedIn();
    protocol::RoleItem role;
    role.slug = std::string("admin");
    add(admin.Roles, role);
    t.ready(admin);
    t.profile->UserItem(std::make_shared<protocol::UserItem>());
    t.open("OtherProfilePrefab");
    ASSERT_NE(t.shown("OtherProfilePrefab"), nullptr);
    EXPECT_TRUE(t.active("OtherProfilePrefab", "Panel/BtnKickUser"));
    // The user is in no room, so there is nowhere to follow them to.
    EXPECT_FALSE(t.button("OtherProfilePrefab", "Panel/BtnWhere")->interactable());
    // The clicks do land; with no user key to act on, they must end without sending anything.
    for (const char* b : {"Panel/BtnCheckCoin", "Panel/BtnKickUser", "Panel/BtnKickIP"}) {
        EXPECT_TRUE(t.click("OtherProfilePrefab", b)) << b;
    }
    EXPECT_TRUE(t.sent.empty());
}

}  // namespace
}  // namespace quorva::lobby::testing
