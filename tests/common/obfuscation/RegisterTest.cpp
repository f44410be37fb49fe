/*
 * Checks the cipher helpers against fixed texts, and the settings wrapper that stores its values
 * enciphered under hashed names. The wrapper's tests start from an empty store, write through the
 * wrapper or straight into the store, and read back from either side.
 */
#include "common/obfuscation/Register.h"

#include <gtest/gtest.h>

#include "common/obfuscation/Encrypt.h"
#include "platform/settings/MemoryKeyValueStore.h"

namespace quorva::common {
namespace {

// Known values, computed independently with the openssl command-line tool.
constexpr const char* kCoinsName = "c2cc5f51e17766e08012194a0dc219d67501c614";  // SHA-1 of coins
// The name of a setting is also its key, so the same 250 gives a different text for coins and for
// gems.
constexpr const char* kCoins250 = "lX2lJfdEv7I=";  // 250 under MD5(coins)
constexpr const char* kGems250 = "XzMzNugKg+E=";   // 250 under MD5(gems)

TEST(Encrypt, MatchesKnownCipherTexts) {
    EXPECT_EQ(Encrypt::SHA1Key("coins"), kCoinsName);
    EXPECT_EQ(Encrypt::TripleDESC("coins", "250"), kCoins250);
    EXPECT_EQ(Encrypt::TripleDESC("gems", "250"), kGems250);
    // Twenty characters outside plain ASCII take 25 bytes as UTF-8, padded to 32 for blocks of
    // eight, hence 44 characters of Base64.
    EXPECT_EQ(Encrypt::TripleDESC("tên", "Xin chào, người chơi"),
              "+5p/pQDj3lyzCdgs0LxVo9Ktj8IEqgWf7enbOjMotKI=");
    EXPECT_EQ(Encrypt::DeTripleDESC("coins", kCoins250), "250");
}

TEST(Encrypt, RejectsWhatDoesNotDecipher) {
    // The last input is valid Base64 but decodes to three bytes, fewer than the eight of a block.
    const char* inputs[] = {
        "",              // nothing enciphered
        "lX2lJfdEv7I",   // not a multiple of four
        "lX2lJf*Ev7I=",  // not Base64
        "lX2l=fdEv7I=",  // padding inside
        "AAAA",          // not a whole block
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        EXPECT_EQ(Encrypt::DeTripleDESC("coins", input), std::nullopt);
    }
    // Under another key the padding does not check out.
    EXPECT_NE(Encrypt::DeTripleDESC("gems", kCoins250), std::optional<std::string>("250"));
}

class RegisterTest : public ::testing::Test {
  protected:
    settings::MemoryKeyValueStore store;
    // Declared after the store because it is built from it.
    Register reg{store};
};

TEST_F(RegisterTest, StoresUnderHashedNameAndReadsBack) {
    reg.SetInt("coins", 250);
    EXPECT_EQ(store.get(kCoinsName), kCoins250);
    EXPECT_EQ(store.keys().size(), 1u);
    EXPECT_EQ(reg.GetInt("coins", 0), 250);
    EXPECT_EQ(reg.GetString("coins", "none"), "250");

    // Overwrites the 250 under the same hashed name; a true flag reads back as the number 1.
    reg.SetBool("coins", true);
    EXPECT_EQ(reg.GetInt("coins", 0), 1);
    EXPECT_TRUE(reg.GetBool("coins"));

    reg.SetFloat("ratio", 0.75f);
    EXPECT_EQ(reg.GetString("ratio", ""), "0.75");  // invariant format
    EXPECT_EQ(reg.GetFloat("ratio", 0.0f), 0.75f);
}

TEST_F(RegisterTest, FallsBackToTheDefault) {
    EXPECT_EQ(reg.GetString("never", "d"), "d");
    EXPECT_EQ(reg.GetInt("never", 7), 7);
    EXPECT_FALSE(reg.GetBool("never"));

    // A stored text equal to the default is not deciphered.
    store.set(Encrypt::SHA1Key("same"), kCoins250);
    EXPECT_EQ(reg.GetString("same", kCoins250), kCoins250);

    store.set(Encrypt::SHA1Key("broken"), "not base64!");
    EXPECT_EQ(reg.GetString("broken", "d"), "d");

    // This text deciphers well but is no number, so the numeric getters return their defaults.
    reg.SetString("word", "abc");
    EXPECT_EQ(reg.GetInt("word", -3), -3);
    EXPECT_EQ(reg.GetFloat("word", 1.5f), 1.5f);

    reg.SetString("gone", "x");
    reg.Delete("gone");
    EXPECT_EQ(reg.GetString("gone", "d"), "d");
}

TEST_F(RegisterTest, DeleteAllLeavesOtherSettings) {
    // These two are written under plain names, past the wrapper, and must survive. The expected
    // list has Term first although volume was written first.
    store.set("volume", "0.5");
    store.set("Term", "1");
    reg.SetInt("coins", 250);
    reg.SetString("name", "x");
    reg.DeleteAll();
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Term", "volume"}));
}

}  // namespace
}  // namespace quorva::common
