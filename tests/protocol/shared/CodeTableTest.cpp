/*
 * Checks the tables that tie enumeration members to their names and numbers. One template walks a
 * whole table and takes names to numbers and back, and it is run for the listed enumerations. The
 * remaining tests pin chosen names and numbers, and the behaviour at the edges: two names on one
 * number, and numbers that belong to no member.
 */
#include <gtest/gtest.h>

#include "protocol/shared/IMessage.h"
#include "protocol/shared/ItemCodes.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::protocol {
namespace {

// Every member's name reads back as a member with the same number.
template <class E>
void expectNamesReadBack() {
    for (const auto& m : CodeTable<E>::members) {
        // Names are looked up and numbers compared, because two members may share a number and
        // codeName can give back just one of their names.
        const auto back = codeFromName<E>(m.name);
        // ASSERT leaves this helper before the empty result is dereferenced. The calling test
        // still goes on to the next table.
        ASSERT_TRUE(back) << CodeTable<E>::type << "." << m.name;
        EXPECT_EQ(*back, m.value) << CodeTable<E>::type << "." << m.name;
        EXPECT_EQ(codeFromName<E>(codeName(m.value)), m.value);
    }
}

TEST(CodeTable, NamesReadBackInEveryTable) {
    expectNamesReadBack<ServerTypeCode>();
    expectNamesReadBack<ClientOperationCode>();
    expectNamesReadBack<RoomOperationCode>();
    expectNamesReadBack<RoomEventCode>();
    expectNamesReadBack<ChatTypeCode>();
    expectNamesReadBack<SocialProviderCode>();
    expectNamesReadBack<RuntimePlatformCode>();
    expectNamesReadBack<PlatformCode>();
    expectNamesReadBack<LayoutDirectionCode>();
    expectNamesReadBack<ModuleType>();
    expectNamesReadBack<GenderCode>();
    expectNamesReadBack<VisibleStatusCode>();
    expectNamesReadBack<FriendStatusCode>();
    expectNamesReadBack<KickTypeCode>();
    expectNamesReadBack<CurrencyCode>();
    expectNamesReadBack<StoreCode>();
    expectNamesReadBack<ProductCatCode>();
    expectNamesReadBack<RecipientTypeCode>();
    expectNamesReadBack<MessageType>();
    expectNamesReadBack<ParameterKey>();
}

TEST(CodeTable, NamesAndNumbers) {
    // Braces make the enumeration straight from its number, so the test pins the number itself and
    // not merely the member's spelling.
    EXPECT_EQ(codeFromName<StoreCode>("QuorvaStore"), StoreCode{4});
    EXPECT_EQ(codeName(StoreCode::QuorvaStore), "QuorvaStore");
    EXPECT_EQ(codeFromName<RecipientTypeCode>("Private"), RecipientTypeCode{1});
    EXPECT_FALSE(codeFromName<StoreCode>("quorvastore")) << "names are case-sensitive";
    EXPECT_FALSE(codeFromName<StoreCode>(""));
    EXPECT_EQ(codeText(ClientOperationCode{79}), "Invite");
    EXPECT_EQ(codeText(ParameterKey{42}), "ModuleName");
    EXPECT_EQ(codeText(RoomEventCode{89}), "RoomChat");
    EXPECT_EQ(codeText(MessageType{4}), "Async");
    EXPECT_EQ(codeName(SocialProviderCode{1}), "QuorvaGuest");
}

TEST(CodeTable, SharedNumbersAndNonMembers) {
    const auto name = codeName(RuntimePlatformCode{18});
    // Both names stand for 18, and the test leaves open which of them the table gives.
    EXPECT_TRUE(name == "MetroPlayerX86" || name == "WSAPlayerX86") << name;
    EXPECT_EQ(codeFromName<RuntimePlatformCode>("WSAPlayerX86"), RuntimePlatformCode{18});
    // These numbers are gaps inside the table, so a simple range check would not do for isMember.
    for (int n : {6, 14, 29}) {
        EXPECT_FALSE(isMember(RuntimePlatformCode{n})) << n;
    }
    for (int n : {2, 11, 19, 21, 29}) {
        EXPECT_FALSE(isMember(ServerTypeCode{n})) << n;
    }
    EXPECT_FALSE(isMember(GenderCode{0}));
    // For a number without a member, codeText falls back to decimal digits, sign included, as with
    // -7 below.
    EXPECT_EQ(codeText(GenderCode{0}), "0");
    EXPECT_EQ(codeText(MessageType{3}), "3");
    EXPECT_EQ(codeText(ChatTypeCode{-7}), "-7");
}

}  // namespace
}  // namespace quorva::protocol
