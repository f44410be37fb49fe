/*
 * Pins the JSON form of the shared message objects: modules, rooms, users, accounts, bank and
 * chat. Tables of rows go to checkJsonRows, each giving a label, an input text and the text
 * expected when the object is written again; a row for a refused input leaves that text empty and
 * adds the expected error. Together they fix the field names, their order, the defaults for absent
 * fields and the ranges of numbers. A few tests start from an object in memory instead, to check
 * how enumerations and defaults are written.
 */
#include <gtest/gtest.h>

#include "protocol/shared/AccountItems.h"
#include "protocol/shared/BankItem.h"
#include "protocol/shared/ChatItem.h"
#include "protocol/shared/ModuleItem.h"
#include "protocol/shared/UserItem.h"
#include "tests/support/JsonRows.h"

namespace quorva::protocol {
namespace {

using Row = testing::JsonRow;
using testing::checkJsonRows;

TEST(ModuleObjects, RoundTrip) {
    // Absent fields keep the new object's defaults, so Name is null but ParentLayerName is the
    // empty text; an explicit null replaces that default. Names match in any letter case ("URL"
    // fills Url), while writing uses the declared spelling and order, and the unknown Extra is
    // dropped. The number 99 has no member in LayoutDirection and is still carried unchanged.
    checkJsonRows<PrefabItem>({
        {"absent", "{}",
         R"({"Name":null,"Url":null,"AssetBundleBaseUrl":"","ResourceBaseUrl":"",)"
         R"("ParentLayerName":"","IsAutoLoad":false,"LayoutDirection":0})"},
        {"null overrides the empty default", R"({"ParentLayerName":null})",
         R"({"Name":null,"Url":null,"AssetBundleBaseUrl":"","ResourceBaseUrl":"",)"
         R"("ParentLayerName":null,"IsAutoLoad":false,"LayoutDirection":0})"},
        {"values in other case, unknown member",
         R"({"name":"LoginPrefab","URL":"Prefabs/Login","Extra":{"a":[1]},"isAutoLoad":true,)"
         R"("LayoutDirection":1})",
         R"({"Name":"LoginPrefab","Url":"Prefabs/Login","AssetBundleBaseUrl":"",)"
         R"("ResourceBaseUrl":"","ParentLayerName":"","IsAutoLoad":true,"LayoutDirection":1})"},
        {"enumeration non-member", R"({"LayoutDirection":99})",
         R"({"Name":null,"Url":null,"AssetBundleBaseUrl":"","ResourceBaseUrl":"",)"
         R"("ParentLayerName":"","IsAutoLoad":false,"LayoutDirection":99})"},
    });
    // Code is a single byte, so 42 is kept, while 256, one above the maximum of 255, is refused
    // and not wrapped to 0. The error names the object, the field and the width.
    checkJsonRows<ModuleItem>({
        {"value",
         R"({"id":"7","Code":42,"Type":0,"Key":"RegisterModule","Name":"Register",)"
         R"("ScriptName":"Quorva.Register.RegisterContextView","IconString":null,)"
         R"("ParentLayer":"","IsAutoLoad":false,"IsEnable":true})",
         R"({"id":"7","Code":42,"Type":0,"Key":"RegisterModule","Name":"Register",)"
         R"("ScriptName":"Quorva.Register.RegisterContextView","IconString":null,)"
         R"("ParentLayer":"","IsAutoLoad":false,"IsEnable":true})"},
        {"out of range", R"({"Code":256})", "", "ModuleItem.Code: 256 is out of range for u8"},
    });
    // The prefab in the list gives just its Name, and the rest is filled with the defaults of
    // PrefabItem. Defaults therefore apply inside lists as they do at the top.
    checkJsonRows<ViewItem>({
        {"lists of texts and objects",
         R"({"Id":"1","Platform":1,"AssetBundles":["main","ui"],"Prefabs":[{"Name":"A"}]})",
         R"({"Id":"1","Name":null,"IconString":null,"IsActive":false,"Platform":1,)"
         R"("AssetBundles":["main","ui"],"Prefabs":[{"Name":"A","Url":null,)"
         R"("AssetBundleBaseUrl":"","ResourceBaseUrl":"","ParentLayerName":"",)"
         R"("IsAutoLoad":false,"LayoutDirection":0}]})"},
    });
}

// Serves as both input and expected output, so it has to list the fields in the order they are
// written, without spaces between them. A field added to RoomItem must be added here and in the
// rows below. The adjacent literals join into one text, and the line breaks between them are not
// part of it. The two dates differ in form, one without a zone and one with seven fraction digits
// and a Z, and both must survive as written.
constexpr std::string_view kServerRoom =
    R"({"RoomID":"r-101","Guid":"6f1c","Name":"Phong 1","Description":null,"Key":"","Level":2,)"
    R"("GameCount":118,"RoomType":5,"RoomMode":0,"IsPersistence":true,"IsActive":true,)"
    R"("IsPrivate":false,"IsTesting":false,"UserCount":3,"UserMax":4,"WithdrawMax":2000000,)"
    R"("WithdrawMin":20000,"Created":"2023-11-02T08:15:00",)"
    R"("Updated":"2024-03-05T14:07:09.1234567Z","OwnerId":"u-1","OwnerName":"host",)"
    R"("Operators":[{"UserId":"u-1","UserName":"host","Roles":[{"id":"7","name":"Room owner",)"
    R"("slug":"owner"}]}],"Users":[{"Guid":"g-2","PeerId":"17","Username":"lan_88",)"
    R"("roomRoles":null,"Rooms":null}]})";

TEST(RoomObjects, RoundTrip) {
    // Absent and null differ for numbers: without UserMax the room holds 10, but a null there is
    // refused. RoomMode is a byte, so 300 is out of range, and 9223372036854775808 is one above
    // the largest signed 64-bit value. A text such as "2" is not converted to a number. Errors
    // give the whole path with list positions, and where a row holds just a path, it pins the
    // place and not the wording.
    checkJsonRows<RoomItem>({
        {"absent: UserMax and WithdrawMin are 10", "{}",
         R"({"RoomID":null,"Guid":null,"Name":null,"Description":null,"Key":null,"Level":0,)"
         R"("GameCount":0,"RoomType":0,"RoomMode":0,"IsPersistence":false,"IsActive":false,)"
         R"("IsPrivate":false,"IsTesting":false,"UserCount":0,"UserMax":10,"WithdrawMax":0,)"
         R"("WithdrawMin":10,"Created":null,"Updated":null,"OwnerId":null,"OwnerName":null,)"
         R"("Operators":null,"Users":null})"},
        {"carried fields survive byte for byte", kServerRoom, kServerRoom},
        {"wrong case, unknown member",
         R"({"roomid":"r-2","ROOMTYPE":8,"Seats":[1,2],"isprivate":true})",
         R"({"RoomID":"r-2","Guid":null,"Name":null,"Description":null,"Key":null,"Level":0,)"
         R"("GameCount":0,"RoomType":8,"RoomMode":0,"IsPersistence":false,"IsActive":false,)"
         R"("IsPrivate":true,"IsTesting":false,"UserCount":0,"UserMax":10,"WithdrawMax":0,)"
         R"("WithdrawMin":10,"Created":null,"Updated":null,"OwnerId":null,"OwnerName":null,)"
         R"("Operators":null,"Users":null})"},
        {"null number", R"({"UserMax":null})", "", "RoomItem.UserMax: expected i32, got null"},
        {"u8 out of range", R"({"RoomMode":300})", "", "RoomItem.RoomMode: 300 is out of range"},
        {"i64 out of range", R"({"WithdrawMin":9223372036854775808})", "", "RoomItem.WithdrawMin"},
        {"nested member", R"({"Users":[{"Rooms":[{"Level":"2"}]}]})", "",
         "RoomItem.Users[0].Rooms[0].Level: expected i32, got text"},
        {"bad date", R"({"Created":"05/03/2024"})", "", "RoomItem.Created"},
    });
    // The type read is the list itself, so the text starts with a bracket and has no object around
    // it. UserMax takes the given 4, while WithdrawMin, which is absent, keeps its default of 10.
    checkJsonRows<std::vector<RoomItem>>({
        {"a list part", R"([{"RoomID":"a","UserMax":4}])",
         R"([{"RoomID":"a","Guid":null,"Name":null,"Description":null,"Key":null,"Level":0,)"
         R"("GameCount":0,"RoomType":0,"RoomMode":0,"IsPersistence":false,"IsActive":false,)"
         R"("IsPrivate":false,"IsTesting":false,"UserCount":0,"UserMax":4,"WithdrawMax":0,)"
         R"("WithdrawMin":10,"Created":null,"Updated":null,"OwnerId":null,"OwnerName":null,)"
         R"("Operators":null,"Users":null}])"},
    });
}

constexpr std::string_view kServerUser =
    R"({"UserName":"lan_88","GuestName":null,"UserKey":"u-1f3a","UserMessage":"Xin ch\u00e0o",)"
    R"("Provider":"Quorva","isLogin":true,"IsConfirmed":true,"RaiseDropHand":0,"IsMc":false,)"
    R"("GenderTypeItem":{"Slug":"female","Name":"Female"},)"
    R"("VisibleStatusTypeItem":{"Slug":"active","Name":"Active"},)"
    R"("AvatarItem":{"AvatarUrl":"a/12.png","OriginalUrl":null},)"
    R"("BankItem":{"Guid":"b-9","UserName":"lan_88","UserKey":"u-1f3a","Coin":1250000,)"
    R"("WebCoin":0,"GameCoin":30000,"Gem":12,"XP":4120,"Level":9,"BonusGameId":null,)"
    R"("BonusAt":"2024-03-05T14:07:09.1234567+07:00","Achievement":{"Level":3,"Name":"Silver",)"
    R"("Min":1000,"Max":5000,"Url":null}},"GameUserItem":{"Guid":"g-2","PeerId":"17",)"
    R"("Username":"lan_88","roomRoles":[],"Rooms":[]},"PlayGiftItem":null,)"
    R"("Roles":[{"id":"2","name":"User","slug":"user"}],"Friends":[{"Id":"f-1","Status":1,)"
    R"("Sender":null,"Recipient":null,"UpdateAt":"2024-01-01T00:00:00Z","LastMessage":null,)"
    R"("NewMessageCount":2}]})";

TEST(UserObjects, RoundTrip) {
    // A copy is needed because the constant cannot be edited, and the expected text differs from
    // it in one place.
    std::string expectedUser(kServerUser);
    // The escape is six characters long. The writer puts out the letter itself, which is the two
    // bytes C3 A0 in UTF-8. If the escape were removed from the constant, find would return npos
    // and replace would throw.
    expectedUser.replace(expectedUser.find("\\u00e0"), 6, "\xC3\xA0");
    // Nested objects absent from the text stay null and are not created with defaults. That
    // matters because a user holds friends, and a friend again holds users as sender and
    // recipient. The last row shows the path of an error inside a nested object.
    checkJsonRows<UserItem>({
        {"a server's user is written back unchanged (escapes aside)", kServerUser, expectedUser},
        {"absent", "{}",
         R"({"UserName":null,"GuestName":null,"UserKey":null,"UserMessage":null,)"
         R"("Provider":null,"isLogin":false,"IsConfirmed":false,"RaiseDropHand":0,"IsMc":false,)"
         R"("GenderTypeItem":null,"VisibleStatusTypeItem":null,"AvatarItem":null,)"
         R"("BankItem":null,"GameUserItem":null,"PlayGiftItem":null,"Roles":null,)"
         R"("Friends":null})"},
        {"wrong type in a nested object", R"({"BankItem":{"Coin":"10"}})", "",
         "UserItem.BankItem.Coin: expected i64, got text"},
    });
    // LastMessage has three outcomes: absent gives "Default Message", null gives null, and a given
    // text is kept. Status -1 is carried like other enumeration numbers. NewMessageCount stops at
    // 2147483647, so 2147483648 is refused.
    checkJsonRows<FriendItem>({
        {"absent keeps \"Default Message\"", "{}",
         R"({"Id":null,"Status":0,"Sender":null,"Recipient":null,"UpdateAt":null,)"
         R"("LastMessage":"Default Message","NewMessageCount":0})"},
        {"null gives none", R"({"LastMessage":null})",
         R"({"Id":null,"Status":0,"Sender":null,"Recipient":null,"UpdateAt":null,)"
         R"("LastMessage":null,"NewMessageCount":0})"},
        {"wrong case, enumeration non-member",
         R"({"status":-1,"lastMessage":"hi","sender":{"UserKey":"k"},"Other":null})",
         R"({"Id":null,"Status":-1,"Sender":{"UserName":null,"GuestName":null,"UserKey":"k",)"
         R"("UserMessage":null,"Provider":null,"isLogin":false,"IsConfirmed":false,)"
         R"("RaiseDropHand":0,"IsMc":false,"GenderTypeItem":null,"VisibleStatusTypeItem":null,)"
         R"("AvatarItem":null,"BankItem":null,"GameUserItem":null,"PlayGiftItem":null,)"
         R"("Roles":null,"Friends":null},"Recipient":null,"UpdateAt":null,"LastMessage":"hi",)"
         R"("NewMessageCount":0})"},
        {"out of range", R"({"NewMessageCount":2147483648})", "",
         "FriendItem.NewMessageCount: 2147483648 is out of range for i32"},
    });
}

TEST(AccountObjects, RoundTrip) {
    // The value 0 is not a member of GenderCode, yet it is the default and is written out.
    // Carrying unknown numbers has a limit, though: 4294967296 is 2 to the power 32, which would
    // turn into 0 if cut to 32 bits, so it is refused.
    checkJsonRows<ProfileItem>({
        {"absent: Message is the empty text; gender 0 is carried", "{}",
         R"({"Message":"","AvatarUrl":null,"AvatarOriginalUrl":null,"GenderCode":0,)"
         R"("VisibleStatusCode":0})"},
        {"values", R"({"Message":"hi","GenderCode":3,"VisibleStatusCode":2,"x":1})",
         R"({"Message":"hi","AvatarUrl":null,"AvatarOriginalUrl":null,"GenderCode":3,)"
         R"("VisibleStatusCode":2})"},
        {"enumeration outside i32", R"({"GenderCode":4294967296})", "", "ProfileItem.GenderCode"},
    });
    // Limit defaults to 50 while Page starts at 0. In the second row the given paging object lacks
    // three counts, which are filled with 0, and the empty result list is written as [] and not as
    // null.
    checkJsonRows<SearchItem>({
        {"absent: page 0 of 50", "{}",
         R"({"SearchText":null,"Page":0,"Limit":50,"SearchResult":null,"PagingItem":null})"},
        {"result with paging",
         R"({"SearchText":"lan","SearchResult":[],"PagingItem":{"total":0,"per_page":50}})",
         R"({"SearchText":"lan","Page":0,"Limit":50,"SearchResult":[],"PagingItem":{"total":0,)"
         R"("count":0,"per_page":50,"current_page":0,"total_pages":0}})"},
    });
    // ReturnCode is a signed 16-bit number, so 40000 lies above its maximum of 32767. The value
    // 266 shows that it is not squeezed into a byte, which would leave 10. Platform 6 is a gap in
    // RuntimePlatformCode and is still written back.
    checkJsonRows<LoginItem>({
        {"i16 out of range", R"({"ReturnCode":40000})", "", "LoginItem.ReturnCode"},
        {"return code kept in full", R"({"ReturnCode":266})",
         R"({"UserName":null,"Password":null,"AccessToken":null,"RefreshToken":null,)"
         R"("DefaultRoom":null,"GameType":null,"IsBot":false,"IsActive":false,)"
         R"("IsAutoReconnect":false,"AutoReconnectTry":0,"Game2Play":0,"ReturnCode":266,)"
         R"("DebugMessage":null,"BuildVersion":null,"ClientKey":null,"Provider":0,"Platform":0})"},
        {"non-member platform carried", R"({"Platform":6,"Provider":9})",
         R"({"UserName":null,"Password":null,"AccessToken":null,"RefreshToken":null,)"
         R"("DefaultRoom":null,"GameType":null,"IsBot":false,"IsActive":false,)"
         R"("IsAutoReconnect":false,"AutoReconnectTry":0,"Game2Play":0,"ReturnCode":0,)"
         R"("DebugMessage":null,"BuildVersion":null,"ClientKey":null,"Provider":9,"Platform":6})"},
    });

    // Starts from an object in memory, so that the enumerators are shown to be written as their
    // numbers and not as their names.
    LoginItem login;
    login.Provider = SocialProviderCode::Facebook;
    login.Platform = RuntimePlatformCode::Android;
    const std::string text = json::write(login);
    // The closing brace is part of the sought text, which also pins these two as the last fields
    // written.
    EXPECT_NE(text.find(R"("Provider":3,"Platform":11})"), std::string::npos) << text;
    EXPECT_NE(json::write(ProfileItem{}).find(R"("Message":"")"), std::string::npos);
}

TEST(BankObjects, RoundTrip) {
    // The nearest 32-bit float to 9.99 is slightly smaller, and printing it with the digits of a
    // double would show 9.989999771118164. The row demands the short form instead. Coin holds
    // 5000000000, beyond 32 bits, while Gem is a 32-bit field and refuses 2147483648. Gem follows
    // Coin in the input but comes before it in the output, as declared.
    checkJsonRows<ProductItem>({
        {"f32 price, i64 coins",
         R"({"Key":"coin_1","Price":9.99,"Coin":5000000000,"Gem":0,)"
         R"("CurrencyTypeItem":{"Slug":"usd","Name":"USD"}})",
         R"({"Key":"coin_1","Title":null,"Description":null,"ImageUrl":null,"Gem":0,)"
         R"("Coin":5000000000,"Price":9.99,"Message":null,"ProductCatItem":null,)"
         R"("ProductTypeItem":null,"CurrencyTypeItem":{"Slug":"usd","Name":"USD"}})"},
        {"i32 gems out of range", R"({"Gem":2147483648})", "", "ProductItem.Gem"},
    });
    // XP is 2 to the power 53 plus 1, the first whole number a double cannot hold; a detour
    // through floating point would give back 9007199254740992. The negative Coin is accepted, and
    // the two fraction digits of the date are not padded.
    checkJsonRows<BankItem>({
        {"carried fields",
         R"({"Guid":"b","UserName":null,"UserKey":"k","Coin":-5,"WebCoin":7,"GameCoin":8,)"
         R"("Gem":1,"XP":9007199254740993,"Level":4,"BonusGameId":"bg",)"
         R"("BonusAt":"2024-03-05T14:07:09.12+07:00","Achievement":null})",
         R"({"Guid":"b","UserName":null,"UserKey":"k","Coin":-5,"WebCoin":7,"GameCoin":8,)"
         R"("Gem":1,"XP":9007199254740993,"Level":4,"BonusGameId":"bg",)"
         R"("BonusAt":"2024-03-05T14:07:09.12+07:00","Achievement":null})"},
    });
    // A link keeps href and rel. The "method" member has no field in the nested class, so it is
    // read past and missing from the output.
    checkJsonRows<PaypalPaymentItem>({
        {"nested class",
         R"({"id":"PAY-1","links":[{"href":"https://pay/1","rel":"approval_url","method":"GET"}]})",
         R"({"id":"PAY-1","links":[{"href":"https://pay/1","rel":"approval_url"}]})"},
    });
    // The whole number 86400 is accepted for a floating-point field and written back as 86400.0,
    // while Cost, an integer, stays 100. The written text thus shows which kind of field it came
    // from.
    checkJsonRows<BonusConfigItem>({
        {"f64 seconds",
         R"({"SettingItem":{"id":"1","Cost":100,"NextFreeSpinTimeInSec":86400},"PrizeItemList":[]})",
         R"({"SettingItem":{"id":"1","Name":null,"Cost":100,"NextFreeSpinTimeInSec":86400.0,)"
         R"("CurrencyTypeItem":null},"PrizeItemList":[]})"},
    });
}

TEST(ChatObjects, RoundTrip) {
    // Sets two fields and compares the whole text, so the defaults of the untouched fields are
    // pinned as well.
    ChatItem line;
    line.Type = ChatTypeCode::System;
    line.Text = "notice";
    EXPECT_EQ(json::write(line),
              R"({"Type":7,"Id":null,"Text":"notice","IsBold":false,"IsItalic":false,)"
              R"("IsUnderLine":false,"IsRead":false,"SenderUserItem":null,)"
              R"("ReceiveUserItem":null,"FromUserKey":null,"ToUserKey":null,"ColorCode":null,)"
              R"("GiftID":null,"RoomItem":null,"UpdateAt":null})");
    // Follows defaults down three levels, from the result to a line and to the room linked in it,
    // where UserMax is again 10. A date without a time is written back without one. In the refused
    // row the text "yes" does not count as a bool, and the error leads to the field through the
    // position in the list.
    checkJsonRows<ChatListResultItem>({
        {"list of lines with a linked room",
         R"({"ChatItemList":[{"Type":12,"RoomItem":{"RoomID":"r"},"UpdateAt":"2024-03-05"}]})",
         R"({"ChatItemList":[{"Type":12,"Id":null,"Text":null,"IsBold":false,"IsItalic":false,)"
         R"("IsUnderLine":false,"IsRead":false,"SenderUserItem":null,"ReceiveUserItem":null,)"
         R"("FromUserKey":null,"ToUserKey":null,"ColorCode":null,"GiftID":null,)"
         R"("RoomItem":{"RoomID":"r","Guid":null,"Name":null,"Description":null,"Key":null,)"
         R"("Level":0,"GameCount":0,"RoomType":0,"RoomMode":0,"IsPersistence":false,)"
         R"("IsActive":false,"IsPrivate":false,"IsTesting":false,"UserCount":0,"UserMax":10,)"
         R"("WithdrawMax":0,"WithdrawMin":10,"Created":null,"Updated":null,"OwnerId":null,)"
         R"("OwnerName":null,"Operators":null,"Users":null},"UpdateAt":"2024-03-05"}],)"
         R"("PagingItem":null})"},
        {"bad line", R"({"ChatItemList":[{"IsBold":"yes"}]})", "",
         "ChatListResultItem.ChatItemList[0].IsBold: expected bool, got text"},
    });
}

}  // namespace
}  // namespace quorva::protocol
