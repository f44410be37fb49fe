/*
 * Converts asset kinds to and from their names by searching one table in both directions, which
 * keeps the two conversions in agreement.
 */
#include "platform/assets/Asset.h"

#include <array>
#include <utility>

namespace quorva::assets {
namespace {

constexpr std::array<std::pair<AssetKind, std::string_view>, 5> kNames{{
    {AssetKind::Template, "template"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Skeleton, "skeleton"},
    {AssetKind::Text, "text"},
}};

}  // namespace

std::string_view kindName(AssetKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) {
            return name;
        }
    }
    // Reached by a kind without a row in kNames; kindFromName() does not turn this mark back into
    // a kind.
    return "?";
}

std::optional<AssetKind> kindFromName(std::string_view name) {
    for (const auto& [k, n] : kNames) {
        if (n == name) {
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace quorva::assets
