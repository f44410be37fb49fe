/*
 * Builds the configuration addresses from a host and assembles the version string of a platform. A
 * single record, made from the build's host on first use, holds the host and both URLs. SetHost
 * replaces all three together, so the getters agree with one another.
 */
#include "common/config/ConfigItem.h"

#include <array>
#include <utility>

namespace quorva::common {
namespace {

struct Addresses {
    std::string host;
    std::string baseUrl;
    std::string configFileUrl;
};

// The host without its port: "[::1]:80" -> "[::1]", "a:80" -> "a".
std::string_view hostName(std::string_view host) {
    if (!host.empty() && host.front() == '[') {
        // With no closing bracket, find returns npos and adding 1 wraps to 0, so the name comes
        // out empty and does not count as loopback.
        return host.substr(0, host.find(']') + 1);
    }
    return host.substr(0, host.find(':'));
}

bool isLoopback(std::string_view host) {
    const auto name = hostName(host);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

Addresses make(std::string_view host) {
    Addresses a;
    a.host = std::string(host);
    a.baseUrl = std::string(isLoopback(host) ? "http://" : "https://") + a.host + "/assets/configs";
    a.configFileUrl = a.baseUrl + "/config.php?file=ConfigProduction";
    return a;
}

Addresses& addresses() {
    static Addresses a = make(QUORVA_CONFIG_HOST);
    return a;
}

struct PlatformVersion {
    RuntimePlatform platform;
    std::string_view prefix;
    std::string_view code;
};

// Any platform not listed takes the iPhone prefix and CodeVersionOther.
constexpr std::array<PlatformVersion, 4> kVersions{{
    {RuntimePlatform::IPhonePlayer, "ios.v", ConfigItem::CodeVersionIOS},
    {RuntimePlatform::Android, "android.v", ConfigItem::CodeVersionAndroid},
    {RuntimePlatform::WebGLPlayer, "webgl.v", ConfigItem::CodeVersionWebgl},
    {RuntimePlatform::WindowsPlayer, "win.v", ConfigItem::CodeVersionWin},
}};

}  // namespace

const std::string& ConfigItem::BaseUrl() {
    return addresses().baseUrl;
}
const std::string& ConfigItem::ConfigFileURL() {
    return addresses().configFileUrl;
}
const std::string& ConfigItem::Host() {
    return addresses().host;
}
void ConfigItem::SetHost(std::string_view host) {
    // The record is assigned in place, so references returned earlier by the getters show the new
    // text.
    addresses() = make(host);
}

const std::string& ConfigItem::ClientKey() {
    static const std::string key = QUORVA_CLIENT_KEY;
    return key;
}

std::string ConfigItem::BuildVersion() {
    return BuildVersion(currentPlatform());
}

std::string ConfigItem::BuildVersion(RuntimePlatform platform) {
    // These stand when no row matches: OSXPlayer yields "ios.v2.b123".
    std::string_view prefix = "ios.v";
    std::string_view code = CodeVersionOther;
    for (const auto& v : kVersions) {
        if (v.platform == platform) {
            prefix = v.prefix;
            code = v.code;
        }
    }
    return std::string(prefix) + std::string(Version) + ".b" + std::string(code);
}

}  // namespace quorva::common
