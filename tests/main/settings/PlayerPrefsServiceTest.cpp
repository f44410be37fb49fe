/*
 * Exercises how the service saves, restores and forgets the login, the device identifier and the
 * pending purchases over two in-memory stores, one plain and one for credentials. The fixture
 * binds the doubles into an injector and makes the service from it, so a test can seed a store,
 * call the service and then look at both stores, the shared login object and the captured log.
 * Values put in the plain store play the part of an earlier installation and are expected to move
 * to the credential store. A restart is played by making a second service over the same stores
 * with a fresh login object.
 */
#include "main/settings/PlayerPrefsService.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/settings/MemoryCredentialStore.h"
#include "platform/settings/MemoryKeyValueStore.h"
#include "platform/signin/ScriptedSocialSignIn.h"

namespace quorva::main {
namespace {

using protocol::LoginItem;
using protocol::SocialProviderCode;
using Prefs = PlayerPrefsService;

class PlayerPrefs : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink captures the fixture and collects every line from here on, so a later search of
        // logged covers the whole test and not just its last call.
        log::setSink(
            [this](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
        injector->bindValue(login);
        injector->bindValue<settings::IKeyValueStore>(plain);
        injector->bindValue<settings::ICredentialStore>(secrets);
        injector->bindValue<settings::IDeviceIdentity>(device);
        injector->bindValue<signin::ISocialSignIn>(sdk);
        prefs = injector->make<PlayerPrefsService>();
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is replaced before the fixture ends. A
        // line logged later would otherwise be appended to a destroyed string.
        log::setSink({});
        log::clearSecrets();
    }
    // A second start of the application over the same stores.
    std::shared_ptr<PlayerPrefsService> restart() {
        // The login is replaced as well, so whatever a test finds in it afterwards came from the
        // stores and not from memory. The service in prefs stays the old one unless the test
        // assigns the result.
        login = std::make_shared<LoginItem>();
        injector->bindValue(login);
        return injector->make<PlayerPrefsService>();
    }
    // Sets the fields that a restore brings back and also those it must leave alone (ReturnCode,
    // DebugMessage, BuildVersion, AutoReconnectTry), so that one item can prove both sides.
    static LoginItem storedGoogleLogin() {
        LoginItem item;
        item.Provider = SocialProviderCode::Google;
        item.UserName = "lan";
        item.Password = "";
        item.AccessToken = "google-token-123";
        item.GameType = "dice";
        item.DefaultRoom = "room-7";
        item.IsAutoReconnect = true;
        item.ReturnCode = 12;
        item.DebugMessage = "stored text";
        item.BuildVersion = "0.9";
        item.AutoReconnectTry = 2;
        return item;
    }

    std::shared_ptr<ioc::Injector> injector = std::make_shared<ioc::Injector>();
    std::shared_ptr<LoginItem> login = std::make_shared<LoginItem>();
    std::shared_ptr<settings::MemoryKeyValueStore> plain =
        std::make_shared<settings::MemoryKeyValueStore>();
    std::shared_ptr<settings::MemoryCredentialStore> secrets =
        std::make_shared<settings::MemoryCredentialStore>();
    // With "n/a" the service acts as if the platform had no identifier and makes its own. A test
    // that needs a real one binds another identity.
    std::shared_ptr<settings::FixedDeviceIdentity> device =
        std::make_shared<settings::FixedDeviceIdentity>("n/a");
    std::shared_ptr<signin::ScriptedSocialSignIn> sdk =
        std::make_shared<signin::ScriptedSocialSignIn>();
    std::shared_ptr<PlayerPrefsService> prefs;
    std::string logged;
};

TEST_F(PlayerPrefs, NothingOrAnUnreadableLoginLeavesTheScreensLoginUntouched) {
    for (const char* stored : {"", "not json", "[1,2]", R"({"Provider":"three"})"}) {
        SCOPED_TRACE(stored);
        // The first pass writes nothing and so covers a store without the key. The later passes
        // overwrite the same key with text that is no JSON, with an array instead of an object,
        // and with an object whose Provider is a word.
        if (*stored) {
            secrets->write(Prefs::LOGIN_ITEM_KEY, stored);
        }
        // Typed in again on each pass, because the passes share one login object and a change made
        // by an earlier one would hide in the next.
        login->UserName = "typed";
        login->Password = "typed-pass";
        login->Provider = SocialProviderCode::QuorvaGuest;
        prefs->RetrieveLoginItem();
        EXPECT_EQ(login->UserName, "typed");
        EXPECT_EQ(login->Password, "typed-pass");
        EXPECT_EQ(login->Provider, SocialProviderCode::QuorvaGuest);
    }
}

TEST_F(PlayerPrefs, ARememberedLoginRestoresExactlyItsCredentialsAndRoom) {
    *login = storedGoogleLogin();
    prefs->SaveLoginItem();
    EXPECT_FALSE(plain->contains(Prefs::LOGIN_ITEM_KEY)) << "never in the plain store";
    // The stored text is the whole item as json::write gives it. Leaving out ReturnCode and its
    // like is therefore the work of the restore, not of the save.
    EXPECT_EQ(secrets->read(Prefs::LOGIN_ITEM_KEY), json::write(storedGoogleLogin()));

    prefs = restart();
    // Each value differs from the stored one, for example 266 against 12 and 1 against 2, so a
    // restore that copied the whole item would be caught below.
    login->ReturnCode = 266;
    login->DebugMessage = "last reply";
    login->BuildVersion = "1.2";
    login->ClientKey = "client";
    login->AutoReconnectTry = 1;
    prefs->RetrieveLoginItem();
    EXPECT_EQ(login->Provider, SocialProviderCode::Google);
    EXPECT_EQ(login->UserName, "lan");
    EXPECT_EQ(login->Password, "");
    EXPECT_EQ(login->AccessToken, "google-token-123");
    EXPECT_EQ(login->GameType, "dice");
    EXPECT_EQ(login->DefaultRoom, "room-7");
    EXPECT_TRUE(login->IsAutoReconnect);
    // The fields the last reply and the build wrote stay.
    EXPECT_EQ(login->ReturnCode, 266);
    EXPECT_EQ(login->DebugMessage, "last reply");
    EXPECT_EQ(login->BuildVersion, "1.2");
    EXPECT_EQ(login->ClientKey, "client");
    EXPECT_EQ(login->AutoReconnectTry, 1);
}

TEST_F(PlayerPrefs, APlainLoginOfAnEarlierInstallationIsMovedAndThenForgotten) {
    LoginItem old = storedGoogleLogin();
    old.Provider = SocialProviderCode::Quorva;
    old.Password = "old-plain-secret";
    plain->set(Prefs::LOGIN_ITEM_KEY, json::write(old));
    // HasKey looks in both stores: here only the plain one holds the login, and after the move
    // only the credential store does.
    EXPECT_TRUE(prefs->HasKey(Prefs::LOGIN_ITEM_KEY));

    prefs->RetrieveLoginItem();
    EXPECT_EQ(login->Password, "old-plain-secret");
    EXPECT_FALSE(plain->contains(Prefs::LOGIN_ITEM_KEY)) << "the plain copy is deleted";
    // The deletion has to be flushed at least once, or the plain password could still be on disk
    // after a crash. The exact number of saves is left open.
    EXPECT_GE(plain->saves(), 1) << "and written out at once";
    EXPECT_TRUE(secrets->contains(Prefs::LOGIN_ITEM_KEY));
    EXPECT_TRUE(prefs->HasKey(Prefs::LOGIN_ITEM_KEY));

    // These two belong to the running session and not to the remembered login, so the reset has to
    // keep them while it empties the rest.
    login->ReturnCode = 6;
    login->AutoReconnectTry = 2;
    prefs->ResetLoginItem();
    EXPECT_FALSE(prefs->HasKey(Prefs::LOGIN_ITEM_KEY));
    EXPECT_EQ(login->Provider, SocialProviderCode::Quorva);
    for (const auto& field : {login->AccessToken, login->UserName, login->Password, login->GameType,
                              login->DefaultRoom, login->DebugMessage}) {
        EXPECT_EQ(field, "");
    }
    EXPECT_FALSE(login->IsAutoReconnect);
    EXPECT_EQ(login->ReturnCode, 6);
    EXPECT_EQ(login->AutoReconnectTry, 2);
    EXPECT_EQ(logged.find("old-plain-secret"), std::string::npos) << logged;
}

TEST_F(PlayerPrefs, ResetForgetsALoginKeptInBothPlaces) {
    // Both stores are filled by hand, a state the move itself does not leave behind. A copy
    // surviving in either one would make HasKey true again.
    secrets->write(Prefs::LOGIN_ITEM_KEY, "{}");
    plain->set(Prefs::LOGIN_ITEM_KEY, "{}");
    prefs->ResetLoginItem();
    EXPECT_FALSE(secrets->contains(Prefs::LOGIN_ITEM_KEY));
    EXPECT_FALSE(plain->contains(Prefs::LOGIN_ITEM_KEY));
    EXPECT_FALSE(prefs->HasKey(Prefs::LOGIN_ITEM_KEY));
    // HasKey is not limited to the login: another key is reported as soon as the plain store holds
    // it.
    EXPECT_FALSE(prefs->HasKey("Term"));
    plain->set("Term", "1");
    EXPECT_TRUE(prefs->HasKey("Term"));
}

TEST_F(PlayerPrefs, SavingAndRestoringNeverLogsCredentials) {
    *login = storedGoogleLogin();
    login->Password = "pa55-word";
    login->Provider = SocialProviderCode::Facebook;
    prefs->SaveLoginItem();
    prefs->RetrieveLoginItem();
    // Finding the user name shows that the sink did receive lines, so the absences checked next
    // are not owed to an empty log.
    EXPECT_NE(logged.find("lan"), std::string::npos) << "the user name is logged";
    // The field name is searched for along with the two values, since its presence would mean that
    // the raw JSON was logged.
    for (const char* secret : {"pa55-word", "google-token-123", "AccessToken"}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in\n" << logged;
    }
}

TEST_F(PlayerPrefs, APlatformIdentifierIsUsedAsItIsAndNeverStored) {
    device = std::make_shared<settings::FixedDeviceIdentity>("android-id-42");
    // Replacing the member alone would not reach the service made in SetUp, so the new identity is
    // bound and the service made again.
    injector->bindValue<settings::IDeviceIdentity>(device);
    prefs = injector->make<PlayerPrefsService>();
    EXPECT_EQ(prefs->DeviceUniqueIdentifier(), "android-id-42");
    EXPECT_FALSE(secrets->contains(Prefs::Device_Unique_Identifier));
    EXPECT_FALSE(plain->contains(Prefs::Device_Unique_Identifier));
}

TEST_F(PlayerPrefs, WithoutAPlatformIdentifierOneGuidIsMadeAndKeptProtected) {
    const std::string first = prefs->DeviceUniqueIdentifier();
    // Eight, three times four, and twelve lower-case hexadecimal digits joined by hyphens, 36
    // characters in all.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
        << first;
    EXPECT_EQ(secrets->read(Prefs::Device_Unique_Identifier), first);
    EXPECT_FALSE(plain->contains(Prefs::Device_Unique_Identifier));
    EXPECT_EQ(prefs->DeviceUniqueIdentifier(), first);
    EXPECT_EQ(restart()->DeviceUniqueIdentifier(), first) << "the same after a restart";

    // The save comes before the search so that anything it logs is covered too.
    prefs->SaveLoginItem();
    EXPECT_EQ(logged.find(first), std::string::npos) << "the guest credential is not logged";
}

TEST_F(PlayerPrefs, APlainIdentifierOfAnEarlierInstallationIsKeptAndMoved) {
    // An identifier that already exists must win over making a new one, because it serves as the
    // guest's credential.
    plain->set(Prefs::Device_Unique_Identifier, "0f0e0d0c-0000-4000-8000-000000000001");
    EXPECT_EQ(prefs->DeviceUniqueIdentifier(), "0f0e0d0c-0000-4000-8000-000000000001");
    EXPECT_FALSE(plain->contains(Prefs::Device_Unique_Identifier));
    EXPECT_EQ(secrets->read(Prefs::Device_Unique_Identifier),
              "0f0e0d0c-0000-4000-8000-000000000001");
}

TEST_F(PlayerPrefs, AnIdentifierThatCannotBeKeptServesTheRunAndStaysOutOfThePlainStore) {
    // With writes refused, the service can only hold the identifier itself. The second call must
    // still return the same one and not make another.
    secrets->failWrites = true;
    const std::string id = prefs->DeviceUniqueIdentifier();
    EXPECT_EQ(prefs->DeviceUniqueIdentifier(), id);
    // Checking that there are no keys at all also rules out a fallback under a different name.
    EXPECT_TRUE(plain->keys().empty());
    EXPECT_NE(logged.find("cannot be kept"), std::string::npos);
}

TEST_F(PlayerPrefs, PendingPurchasesAreKeptProtectedByTransactionAndTheirReceiptsNeverLogged) {
    EXPECT_TRUE(prefs->RetrievePurchaseItems().empty());
    const protocol::PurchaseItem a{"GooglePlay", "coins_100", "tx-A", "receipt-body-a"};
    const protocol::PurchaseItem b{"GooglePlay", "coins_500", "tx-B", "receipt-body-b"};
    prefs->SavePurchaseItem(a);
    prefs->SavePurchaseItem(b);
    prefs->SavePurchaseItem(a);  // the same transaction again: still one entry
    EXPECT_FALSE(plain->contains(Prefs::PURCHASE_ITEM_KEY));
    // Read through a second service, so the entries come from the store. They keep the order of
    // their first save: tx-A stays at index 0 although it was saved again after tx-B.
    auto back = restart()->RetrievePurchaseItems();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].TransactionId, "tx-A");
    EXPECT_EQ(back[1].Receipt, "receipt-body-b");
    EXPECT_EQ(logged.find("receipt-body"), std::string::npos) << logged;

    // The result tells whether the transaction was found. An unknown one leaves the list as it
    // was.
    EXPECT_FALSE(prefs->DeletePurchaseItem("tx-other"));
    EXPECT_TRUE(prefs->DeletePurchaseItem("tx-A"));
    back = prefs->RetrievePurchaseItems();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].TransactionId, "tx-B");
    EXPECT_TRUE(prefs->DeletePurchaseItem("tx-B"));
    EXPECT_FALSE(prefs->DeletePurchaseItem("tx-B"));  // nothing left: no error
    EXPECT_TRUE(prefs->RetrievePurchaseItems().empty());

    // An unreadable list counts as no purchases and raises no error.
    plain->set(Prefs::PURCHASE_ITEM_KEY, "{broken");
    EXPECT_TRUE(prefs->RetrievePurchaseItems().empty());
}

TEST_F(PlayerPrefs, AnEarlierSingleStoredPurchaseReadsAsAOneEntryList) {
    // A single object where a list is now kept. It must be readable and also deletable by its
    // transaction, just like an entry saved today.
    secrets->write(Prefs::PURCHASE_ITEM_KEY,
                   R"({"Store":"GooglePlay","ProductId":"coins_100","TransactionId":"tx-old",)"
                   R"("Receipt":"receipt-old"})");
    const auto back = prefs->RetrievePurchaseItems();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].TransactionId, "tx-old");
    EXPECT_TRUE(prefs->DeletePurchaseItem("tx-old"));
    EXPECT_TRUE(prefs->RetrievePurchaseItems().empty());
}

}  // namespace
}  // namespace quorva::main
