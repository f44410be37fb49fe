/*
 * Checks how secrets are kept: the encrypted file store, the vault that may hold its key, the
 * in-memory store, and the random GUIDs. Many tests write through one store and read through
 * another on the same directory, so that only what reached the disk counts. The sealed data and
 * the key live apart, which is why tests damage, remove or look for each of them separately. The
 * log sink and the environment belong to the whole process, so a test that changes them also
 * resets them before it ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include "platform/log/Log.h"
#include "platform/settings/EncryptedFileCredentialStore.h"
#include "platform/settings/Files.h"
#include "platform/settings/Guid.h"
#include "platform/settings/MemoryCredentialStore.h"
#include "platform/settings/MemoryKeyVault.h"
#include "platform/settings/SecretServiceVault.h"
#include "tests/platform/settings/TempDir.h"

namespace quorva::settings {
namespace {

using Store = EncryptedFileCredentialStore;

// Holds only for stores opened on the "vault" directory below dir, as keyFile does.
std::filesystem::path dataFile(const TempDir& dir) {
    return dir.path() / "vault" / Store::kDataFile;
}
std::filesystem::path keyFile(const TempDir& dir) {
    return dir.path() / "vault" / Store::kKeyFile;
}

TEST(EncryptedFileCredentialStore, SecretsSurviveReopeningAndAreNotInTheClear) {
    TempDir dir;
    const auto vault = dir.path() / "vault";
    {
        Store store(vault);
        EXPECT_FALSE(std::filesystem::exists(vault)) << "nothing is made before a write";
        EXPECT_TRUE(store.write("login_item_key", R"({"Password":"hunter2-secret"})"));
        EXPECT_TRUE(store.write("AppleUserId", "apple-user-77"));
        EXPECT_TRUE(store.write("dropped", "x"));
        store.remove("dropped");
        store.remove("never-there");
    }
    // The first store is already destroyed, so these values can come only from the two files.
    Store reopened(vault);
    EXPECT_EQ(reopened.read("login_item_key"), R"({"Password":"hunter2-secret"})");
    EXPECT_EQ(reopened.read("AppleUserId"), "apple-user-77");
    EXPECT_FALSE(reopened.contains("dropped"));

    // The name of an entry is searched for as well as the values, because names are sealed along
    // with the secrets.
    const auto sealed = readFile(dataFile(dir));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find("hunter2-secret"), std::string::npos);
    EXPECT_EQ(sealed->find("apple-user-77"), std::string::npos);
    EXPECT_EQ(sealed->find("login_item_key"), std::string::npos);
    EXPECT_EQ(TempDir::modeOf(dataFile(dir)), 0600u);
    EXPECT_EQ(TempDir::modeOf(keyFile(dir)), 0600u);
    EXPECT_EQ(TempDir::modeOf(vault), 0700u);
}

TEST(EncryptedFileCredentialStore, EachWriteUsesAFreshNonce) {
    TempDir dir;
    Store store(dir.path() / "vault");
    store.write("a", "same");
    const auto first = readFile(dataFile(dir));
    // Adding and removing "b" brings the content back to the single entry "a", so the same plain
    // text gets sealed twice under the same key. The equal sizes support that, and the differing
    // bytes then come from the nonce and not from the content.
    store.write("b", "x");
    store.remove("b");
    const auto second = readFile(dataFile(dir));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), second->size());
    EXPECT_NE(*first, *second);
}

TEST(EncryptedFileCredentialStore, DamagedOrUnkeyedFilesReadAsEmpty) {
    struct Case {
        const char* name;
        void (*damage)(const TempDir&);
    };
    // Each case spoils the files in a different way. One flipped bit in the middle is enough to
    // make the content count as absent. The key of 32 'k' characters has the length of a real key
    // but the wrong bytes, while "short" already has the wrong length.
    const Case cases[] = {
        {"flipped cipher byte",
         [](const TempDir& dir) {
             auto sealed = *readFile(dataFile(dir));
             sealed[sealed.size() / 2] ^= 0x01;
             writeFileAtomically(dataFile(dir), sealed);
         }},
        {"truncated", [](const TempDir& dir) { writeFileAtomically(dataFile(dir), "QCS1abc"); }},
        {"other key",
         [](const TempDir& dir) { writeFileAtomically(keyFile(dir), std::string(32, 'k')); }},
        {"key lost", [](const TempDir& dir) { std::filesystem::remove(keyFile(dir)); }},
        {"short key", [](const TempDir& dir) { writeFileAtomically(keyFile(dir), "short"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The temporary store is destroyed at the end of this statement, so the damage is done to
        // finished files that no store object holds open.
        Store(dir.path() / "vault").write("login_item_key", "secret");
        c.damage(dir);
        Store store(dir.path() / "vault");
        EXPECT_FALSE(store.contains("login_item_key"));
        // The store works again after the next write.
        EXPECT_TRUE(store.write("login_item_key", "again"));
        // For the lost and the short key this also shows that the write left a usable key behind,
        // since a third store has nothing but the files to open the data with.
        EXPECT_EQ(Store(dir.path() / "vault").read("login_item_key"), "again");
    }
}

TEST(EncryptedFileCredentialStore, AKeyFileOthersCanReadIsNarrowed) {
    TempDir dir;
    Store(dir.path() / "vault").write("a", "b");
    ::chmod(keyFile(dir).c_str(), 0644);
    Store store(dir.path() / "vault");
    // The widened key is still accepted, so the secret survives, and using the store brings the
    // mode back from 0644 to 0600.
    EXPECT_EQ(store.read("a"), "b");
    EXPECT_EQ(TempDir::modeOf(keyFile(dir)), 0600u);
}

TEST(EncryptedFileCredentialStore, AFailedWriteKeepsThePreviousSecret) {
    TempDir dir;
    // A regular file stands where a parent directory is needed. Creating the vault below it fails
    // even for root, which removing write permission would not achieve.
    std::ofstream(dir.path() / "file") << "not a directory";
    Store store(dir.path() / "file" / "vault");
    EXPECT_FALSE(store.write("a", "b"));
    // The refused value must not linger in memory either, or the store would report a secret that
    // is gone after a restart.
    EXPECT_FALSE(store.contains("a"));
}

TEST(EncryptedFileCredentialStore, TheKeyLivesInAReachableVaultElseInTheKeyFile) {
    struct Row {
        const char* name;
        bool reachable;
        bool failStores;
        bool earlierKeyFile;  // the secret was first kept by an installation without a vault
        bool kept;
        bool keyFileAfter;
        bool inVaultAfter;
        const char* logged;
    };
    // An unreachable vault and a refusing one lead to different results. Without a reachable vault
    // the key goes to the key file and a warning is logged. A vault that is reachable but refuses
    // a new key makes the write fail, and no key file appears. If a key file exists already, a
    // refusal leaves it in use and the secret stays readable.
    const Row rows[] = {
        {"reachable vault", true, false, false, true, false, true, nullptr},
        {"unreachable vault", false, false, false, true, true, false,
         "protected only by the directory's permissions"},
        {"key file of an earlier installation", true, false, true, true, false, true, nullptr},
        {"vault refuses the key file's key", true, true, true, true, true, false,
         "cannot be moved into the test's key vault"},
        {"vault refuses a new key", true, true, false, false, false, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto directory = dir.path() / "vault";
        // These contents outlive the vault objects built on them, so the second store finds the
        // key that the first one put there, as it would after a restart.
        auto contents = std::make_shared<MemoryKeyVault::Contents>();
        contents->reachable = row.reachable;
        contents->failStores = row.failStores;
        if (row.earlierKeyFile) {
            // A store built without a vault has to put its key in the key file, which sets up the
            // earlier installation.
            ASSERT_TRUE(Store(directory).write("login_item_key", "hunter2"));
        }
        std::vector<std::string> logged;
        log::setSink([&](log::Level, std::string_view line) { logged.emplace_back(line); });
        {
            // With an earlier key file nothing is written in this block, so opening the store must
            // be enough to move the key into the vault and delete the file.
            Store store(directory, std::make_unique<MemoryKeyVault>(contents));
            if (!row.earlierKeyFile) {
                EXPECT_EQ(store.write("login_item_key", "hunter2"), row.kept);
            }
        }
        // The sink holds a reference to this round's vector, so it has to go before the vector
        // does.
        log::setSink({});
        EXPECT_EQ(std::filesystem::exists(keyFile(dir)), row.keyFileAfter);
        EXPECT_EQ(contents->key.has_value(), row.inVaultAfter);
        if (contents->key) {
            EXPECT_EQ(contents->key->size(), 32u);
        }
        // Rows without an expected text put no condition on the log, because the predicate then
        // matches no line.
        const bool named = std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return row.logged != nullptr && line.find(row.logged) != std::string::npos;
        });
        EXPECT_EQ(named, row.logged != nullptr);
        Store reopened(directory, std::make_unique<MemoryKeyVault>(contents));
        // A failed write has to read back as no value at all, not as an empty string.
        EXPECT_EQ(reopened.read("login_item_key"),
                  row.kept ? std::optional<std::string>("hunter2") : std::nullopt);
        if (const auto sealed = readFile(dataFile(dir))) {
            EXPECT_EQ(sealed->find("hunter2"), std::string::npos);
        }
    }
}

TEST(SecretServiceVault, WithoutASessionBusItIsUnreachable) {
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied into a string because the setenv call below may invalidate the pointer that getenv
    // returned.
    const std::optional<std::string> saved =
        before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorva-test-bus", 1);
    SecretServiceVault vault("/nonexistent/store");
    const auto found = vault.lookup();
    // Put back before the checks, and unset again if it was not set before, since an empty address
    // is not the same as none.
    saved ? ::setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1)
          : ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(found.status, IKeyVault::Status::Unreachable);
    EXPECT_FALSE(found.reason.empty());
}

TEST(MemoryCredentialStore, FailingWritesKeepNothing) {
    MemoryCredentialStore store;
    EXPECT_TRUE(store.write("a", "1"));
    // From here writes are refused: the overwrite must leave "1" in place, and the new entry "b"
    // must not appear.
    store.failWrites = true;
    EXPECT_FALSE(store.write("a", "2"));
    EXPECT_FALSE(store.write("b", "2"));
    EXPECT_EQ(store.read("a"), "1");
    EXPECT_FALSE(store.contains("b"));
}

TEST(Guid, IsARandomVersionFourGuidInLowerCase) {
    // The fixed 4 is the version digit. The first digit of the fourth group is 8, 9, a or b
    // because its top two bits are the variant, binary 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 32; ++i) {
        const std::string guid = newRandomGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so a size of 32 means that no two of the 32 GUIDs were equal.
    EXPECT_EQ(seen.size(), 32u);
}

}  // namespace
}  // namespace quorva::settings
