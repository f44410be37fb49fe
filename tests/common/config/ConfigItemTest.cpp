/*
 * Checks the values ConfigItem derives from platform and host: version strings, addresses and the
 * client key. The host is static state shared by the tests, so the one that changes it puts the
 * old value back for the default check.
 */
#include <gtest/gtest.h>

#include "common/config/ConfigItem.h"

namespace quorva::common {
namespace {

// Platforms without a prefix of their own, here OSXPlayer, Editor and LinuxPlayer, get the ios
// one.
TEST(ConfigItem, BuildVersionByPlatform) {
    const struct {
        RuntimePlatform platform;
        const char* version;
    } rows[] = {
        {RuntimePlatform::IPhonePlayer, "ios.v2.b123"},
        {RuntimePlatform::Android, "android.v2.b123"},
        {RuntimePlatform::WebGLPlayer, "webgl.v2.b123"},
        {RuntimePlatform::WindowsPlayer, "win.v2.b123"},
        {RuntimePlatform::OSXPlayer, "ios.v2.b123"},
        {RuntimePlatform::Editor, "ios.v2.b123"},
        {RuntimePlatform::LinuxPlayer, "ios.v2.b123"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ConfigItem::BuildVersion(row.platform), row.version);
    }
}

TEST(ConfigItem, AddressesFollowTheHost) {
    const std::string saved = ConfigItem::Host();
    const struct {
        const char* host;
        const char* base;
    } rows[] = {
        {"config.example.com", "https://config.example.com/assets/configs"},
        {"127.0.0.1:4000", "http://127.0.0.1:4000/assets/configs"},
        {"localhost", "http://localhost/assets/configs"},
        {"[::1]:9", "http://[::1]:9/assets/configs"},
        {"127.0.0.1.example.com", "https://127.0.0.1.example.com/assets/configs"},
    };
    for (const auto& row : rows) {
        ConfigItem::SetHost(row.host);
        EXPECT_EQ(ConfigItem::BaseUrl(), row.base);
        EXPECT_EQ(ConfigItem::ConfigFileURL(),
                  std::string(row.base) + "/config.php?file=ConfigProduction");
    }
    ConfigItem::SetHost(saved);
}

TEST(ConfigItem, DefaultsToTheLocalHostAndAFiveLetterKey) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(ConfigItem::BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
    const auto& key = ConfigItem::ClientKey();
    ASSERT_EQ(key.size(), 5u);
    for (char c : key) {
        EXPECT_TRUE(c >= 'a' && c <= 'z');
    }
}

}  // namespace
}  // namespace quorva::common
