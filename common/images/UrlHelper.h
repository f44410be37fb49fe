#pragma once

#include <string>
#include <string_view>

namespace quorva::common {

// Addresses of single pictures on the image host. Names come from other
// players and from the server, so each is sent as exactly one path segment:
// percent-encoded, joined with "/", and refused (empty address, which shows
// the fallback picture) when it is empty, "." or "..", or holds a control
// character or one of / \ ? # % @ :.
class UrlHelper {
  public:
    // base + "/gift/" + name + ".png"
    static std::string GetGiftUrl(std::string_view base, std::string_view name);
    // base + "/chat/" + name + ".png"
    static std::string GetChatIconUrl(std::string_view base, std::string_view name);
    // base + "/avatars/" + name + ".png"
    static std::string GetAvatarUrl(std::string_view base, std::string_view name);
    // base + "/" + the name's segments ("/bank/x.png" and "bank/x.png" alike).
    static std::string GetAchievementUrl(std::string_view base, std::string_view name);
    // base + "/bank/gem_achievement" + index + ".png"
    static std::string GetAchievementUrlByIndex(std::string_view base, int index);
    // base + "/game/" + name + ".png"
    static std::string GetGameLevelUrl(std::string_view base, std::string_view name);

    // One path segment, percent-encoded; empty when the name is refused.
    static std::string EncodeSegment(std::string_view name);
};

}  // namespace quorva::common
