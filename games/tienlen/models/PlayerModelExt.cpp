/*
 * Turns the status number of a seat record into win and lose answers, result texts and pictures.
 * The tests and picture getters first reduce the record to a plain number, then compare it with
 * ranges or look it up in one constant table. A picture is reached in three steps: number, picture
 * name, image from the bundle. No state is kept between calls.
 */
#include "games/tienlen/models/PlayerModelExt.h"

#include "platform/ui/RichText.h"
#include "protocol/tienlen/StatusTexts.h"

namespace quorva::games::tienlen {
namespace {

using protocol::tienlen::PlayerItem;

// The result picture and the clear-win hand picture of each status that has
// one; every other status has none.
struct Pictures {
    std::int32_t status;
    std::string_view win;
    // Empty where a status has a result picture but no hand picture, as with 24 to 27 and 30; load
    // turns that into a null sprite.
    std::string_view cards;
};
constexpr std::string_view kAnTrang = "Common/Images/effect_antrang";
// Each status has a single row, so row order does not matter to the lookup. Status 10 counts as a
// clear win yet has no row, and 21 has none either.
constexpr Pictures kPictures[] = {
    {2, "Common/Images/effect_binhot", "Common/Images/effect_binhot"},
    {29, "Common/Images/effect_binhot", "Common/Images/effect_binhot"},
    {11, kAnTrang, "Common/Images/5doithong"},
    {12, kAnTrang, "Common/Images/6doithong"},
    {13, kAnTrang, "Common/Images/6doi"},
    {14, kAnTrang, "Common/Images/4heo"},
    {15, kAnTrang, "Common/Images/12ladongmau"},
    {16, kAnTrang, "Common/Images/antrang"},
    {17, kAnTrang, "Common/Images/antrang"},
    {18, kAnTrang, "Common/Images/antrang"},
    {19, kAnTrang, "Common/Images/sanhrong"},
    {20, kAnTrang, "Common/Images/4xamco"},
    {24, "Common/Images/effect_nhat", ""},
    {25, "Common/Images/effect_nhi", ""},
    {26, "Common/Images/effect_ba", ""},
    {27, "Common/Images/effect_bet", ""},
    {30, kAnTrang, ""},
};

const Pictures* picturesOf(std::int32_t status) {
    for (const auto& row : kPictures) {
        if (row.status == status) {
            return &row;
        }
    }
    return nullptr;
}

// -1 lies outside the ranges tested below and has no picture row, which is how a missing record
// comes out as false or no picture.
std::int32_t statusOf(const PlayerItem* item) {
    return item ? static_cast<std::int32_t>(item->Status) : -1;
}

bool between(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

common::SpritePtr load(std::string_view name, const common::IAssetBundleModel& assets) {
    if (name.empty()) {
        return nullptr;
    }
    // For status 12 the hand picture is kBundlePath followed by Common/Images/6doithong.png.
    return assets.loadImage(std::string(PlayerModelExt::kBundlePath) + std::string(name) + ".png");
}

}  // namespace

bool PlayerModelExt::IsWin(const PlayerItem* playerItem) {
    const auto s = statusOf(playerItem);
    return between(s, 10, 20) || s == 24 || s == 30;
}
bool PlayerModelExt::IsWin(const ITienLenPlayerModel* playerModel) {
    return playerModel && IsWin(playerModel->PlayerItem().get());
}
bool PlayerModelExt::IsLose(const PlayerItem* playerItem) {
    return statusOf(playerItem) == 21;
}
bool PlayerModelExt::IsLose(const ITienLenPlayerModel* playerModel) {
    return playerModel && IsLose(playerModel->PlayerItem().get());
}
bool PlayerModelExt::IsClearWin(const PlayerItem* playerItem) {
    return between(statusOf(playerItem), 10, 20);
}
bool PlayerModelExt::IsClearWinByDoubleStraightSixOrFive(const PlayerItem* playerItem) {
    return between(statusOf(playerItem), 11, 12);
}
std::string PlayerModelExt::GetWinStatus(const PlayerItem* playerItem) {
    return playerItem ? std::string(protocol::tienlen::statusTexts(playerItem->Status).label)
                      : std::string();
}
std::string PlayerModelExt::GetClearWinMessage(const PlayerItem* playerItem) {
    // Narrower than IsClearWin: status 10 passes that test but gets no message here.
    if (!playerItem || !between(statusOf(playerItem), 11, 20)) {
        return {};
    }
    // Only the name is escaped; the clear-win text is appended as it is. A record without a name
    // leaves just that text.
    return ui::escapeRichText(playerItem->UserName.value_or("")) +
           std::string(protocol::tienlen::statusTexts(playerItem->Status).clearWin);
}
std::string_view PlayerModelExt::WinSpriteName(std::int32_t status) {
    const auto* row = picturesOf(status);
    return row ? row->win : std::string_view();
}
std::string_view PlayerModelExt::StatusCardSpriteName(std::int32_t status) {
    const auto* row = picturesOf(status);
    return row ? row->cards : std::string_view();
}
common::SpritePtr PlayerModelExt::GetWinSprite(const PlayerItem* playerItem,
                                               const common::IAssetBundleModel& assetBundleModel) {
    return load(WinSpriteName(statusOf(playerItem)), assetBundleModel);
}
common::SpritePtr PlayerModelExt::GetStatusCardSprite(
    const PlayerItem* playerItem, const common::IAssetBundleModel& assetBundleModel) {
    return load(StatusCardSpriteName(statusOf(playerItem)), assetBundleModel);
}

}  // namespace quorva::games::tienlen
