/*
 * Builds picture addresses as text from a base without trailing slashes, a folder and an encoded
 * name. EncodeSegment checks each name, and its empty result is passed up unchanged, so an empty
 * address means a refused name. GetAchievementUrl differs in taking a path of several segments
 * that brings its own extension, while GetAchievementUrlByIndex needs no check because its number
 * is formatted here.
 */
#include "common/images/UrlHelper.h"

namespace quorva::common {
namespace {

bool unreserved(unsigned char c) {
    // Explicit ASCII ranges do not depend on the locale; bytes from 0x80 up fail the test and are
    // percent-encoded.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

bool refused(unsigned char c) {
    constexpr std::string_view kRefused = "/\\?#%@:";
    // c is unsigned, so bytes of UTF-8 text from 0x80 up are not mistaken for values below 0x20.
    return c < 0x20 || c == 0x7f || kRefused.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string_view trimBase(std::string_view base) {
    // "host//" becomes "host", so the slash added by the callers is the only one; a base of
    // slashes alone becomes empty.
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    return base;
}

std::string picture(std::string_view base, std::string_view folder, std::string_view name) {
    const std::string segment = UrlHelper::EncodeSegment(name);
    if (segment.empty()) {
        return {};
    }
    std::string url(trimBase(base));
    url.append("/").append(folder).append("/").append(segment).append(".png");
    return url;
}

}  // namespace

std::string UrlHelper::EncodeSegment(std::string_view name) {
    // Dots are unreserved and would pass the loop, but a URL path treats these two names as steps
    // to the same or the parent folder. "..." is an ordinary name and passes.
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        // One such character refuses the whole name. As % is among them, an already encoded
        // "a%20b" gives an empty result and is not encoded twice.
        if (refused(c)) {
            return {};
        }
        if (unreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            // Works byte by byte: a space (0x20) becomes "%20", and the UTF-8 pair 0xC3 0xA9
            // becomes "%C3%A9".
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
        }
    }
    return out;
}

std::string UrlHelper::GetGiftUrl(std::string_view base, std::string_view name) {
    return picture(base, "gift", name);
}

std::string UrlHelper::GetChatIconUrl(std::string_view base, std::string_view name) {
    return picture(base, "chat", name);
}

std::string UrlHelper::GetAvatarUrl(std::string_view base, std::string_view name) {
    return picture(base, "avatars", name);
}

std::string UrlHelper::GetGameLevelUrl(std::string_view base, std::string_view name) {
    return picture(base, "game", name);
}

std::string UrlHelper::GetAchievementUrlByIndex(std::string_view base, int index) {
    std::string url(trimBase(base));
    return url + "/bank/gem_achievement" + std::to_string(index) + ".png";
}

std::string UrlHelper::GetAchievementUrl(std::string_view base, std::string_view name) {
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    if (name.empty()) {
        return {};
    }
    std::string url(trimBase(base));
    while (true) {
        const auto cut = name.find('/');
        // Without a further slash, cut is npos and substr takes the whole rest. "bank/x.png" gives
        // "bank", then "x.png"; "bank//x.png" and "bank/" each yield an empty segment and are
        // refused as a whole.
        const std::string segment = EncodeSegment(name.substr(0, cut));
        if (segment.empty()) {
            return {};
        }
        url.append("/").append(segment);
        if (cut == std::string_view::npos) {
            return url;
        }
        name.remove_prefix(cut + 1);
    }
}

}  // namespace quorva::common
