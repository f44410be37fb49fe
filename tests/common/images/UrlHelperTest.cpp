/*
 * Checks how image URLs are put together and which names may enter them. A name is encoded as a
 * single path segment and then set between the base, a folder and the file ending. A refused name
 * gives an empty string from the encoder and from the URL function alike, so no half-built URL
 * comes out.
 */
#include <gtest/gtest.h>

#include "common/images/UrlHelper.h"

namespace quorva::common {
namespace {

constexpr const char* kBase = "https://img.example.com/images";

TEST(UrlHelper, PatternsJoinBaseAndNameWithOneSeparator) {
    // The last rows cover the edges of the join: a path with or without a leading slash, and a
    // base that already ends in one, all give a single separator.
    const struct {
        std::string got;
        const char* want;
    } rows[] = {
        {UrlHelper::GetGiftUrl(kBase, "12"), "https://img.example.com/images/gift/12.png"},
        {UrlHelper::GetChatIconUrl(kBase, "st_3"), "https://img.example.com/images/chat/st_3.png"},
        {UrlHelper::GetAvatarUrl(kBase, "07"), "https://img.example.com/images/avatars/07.png"},
        {UrlHelper::GetGameLevelUrl(kBase, "lv1"), "https://img.example.com/images/game/lv1.png"},
        {UrlHelper::GetAchievementUrlByIndex(kBase, 4),
         "https://img.example.com/images/bank/gem_achievement4.png"},
        {UrlHelper::GetAchievementUrl(kBase, "/bank/a1.png"),
         "https://img.example.com/images/bank/a1.png"},
        {UrlHelper::GetAchievementUrl(kBase, "bank/a1.png"),
         "https://img.example.com/images/bank/a1.png"},
        {UrlHelper::GetAvatarUrl("https://img.example.com/images/", "07"),
         "https://img.example.com/images/avatars/07.png"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.got, row.want);
    }
}

TEST(UrlHelper, NamesStayOneSegmentOrAreRefused) {
    // Spaces, plus signs and bytes outside ASCII are percent-encoded, one escape for each byte, so
    // C3 A9 becomes %C3%A9. Characters that could change the structure of a URL are refused
    // instead of encoded.
    const struct {
        const char* name;
        const char* encoded;  // empty: refused
    } rows[] = {
        {"Rose Gift", "Rose%20Gift"},
        {"h\xC3\xA9", "h%C3%A9"},
        {"a+b", "a%2Bb"},
        {"v1.2", "v1.2"},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"../../admin", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"a?x=1", ""},
        {"a#frag", ""},
        {"%2e%2e", ""},
        {"evil.com@x", ""},
        {"a:b", ""},
        {"line\nbreak", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(UrlHelper::EncodeSegment(row.name), row.encoded) << row.name;
        const std::string url = UrlHelper::GetGiftUrl(kBase, row.name);
        if (*row.encoded) {
            EXPECT_EQ(url, std::string(kBase) + "/gift/" + row.encoded + ".png");
        } else {
            EXPECT_EQ(url, "") << row.name;
        }
    }
    // An achievement path may have several segments, but one bad or empty segment refuses the
    // whole path.
    EXPECT_EQ(UrlHelper::GetAchievementUrl(kBase, "/bank/../../x.png"), "");
    EXPECT_EQ(UrlHelper::GetAchievementUrl(kBase, "/"), "");
    EXPECT_EQ(UrlHelper::GetAchievementUrl(kBase, "/bank//x.png"), "");
}

}  // namespace
}  // namespace quorva::common
