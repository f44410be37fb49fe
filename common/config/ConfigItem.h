#pragma once

#include <string>
#include <string_view>

#include "common/config/RuntimePlatform.h"

namespace quorva::common {

// Build constants: where the configuration lives, the client's version and
// key. Everything else comes from the downloaded configuration.
class ConfigItem {
  public:
    // "https://" + host + "/assets/configs"; "http://" for a loopback host
    // (the local configuration host).
    static const std::string& BaseUrl();
    // BaseUrl() + "/config.php?file=ConfigProduction".
    static const std::string& ConfigFileURL();

    static constexpr std::string_view Version = "2";
    static constexpr std::string_view CodeVersionIOS = "123";
    static constexpr std::string_view CodeVersionAndroid = "123";
    static constexpr std::string_view CodeVersionWebgl = "123";
    static constexpr std::string_view CodeVersionWin = "123";
    static constexpr std::string_view CodeVersionOther = "123";

    static const std::string& ClientKey();

    // Prefix, Version, ".b" and the platform's code version: "android.v2.b123".
    static std::string BuildVersion();
    static std::string BuildVersion(RuntimePlatform platform);

    // The configuration host is a build setting; tests and the run command
    // point it at the local host on the port it got.
    static void SetHost(std::string_view host);
    static const std::string& Host();
};

}  // namespace quorva::common
