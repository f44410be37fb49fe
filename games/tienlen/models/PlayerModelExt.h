#pragma once

#include <string>

#include "common/assets/IAssetBundleModel.h"
#include "games/tienlen/models/ITienLenPlayerModel.h"

namespace quorva::games::tienlen {

// Status tests, labels and result pictures of a seat record. A missing
// record, or a seat without one, gives false, the empty text or no picture.
struct PlayerModelExt {
    static constexpr std::string_view kBundlePath = "Assets/Quorva/TienLenModule/Assets/Bundles/";

    // 10..20, 24 (Win1) or 30 (FreezyWin).
    static bool IsWin(const protocol::tienlen::PlayerItem* playerItem);
    static bool IsWin(const ITienLenPlayerModel* playerModel);
    // 21 (Freezy3) only; 27 (Lose) is not.
    static bool IsLose(const protocol::tienlen::PlayerItem* playerItem);
    static bool IsLose(const ITienLenPlayerModel* playerModel);
    // 10..20.
    static bool IsClearWin(const protocol::tienlen::PlayerItem* playerItem);
    // 11 or 12.
    static bool IsClearWinByDoubleStraightSixOrFive(
        const protocol::tienlen::PlayerItem* playerItem);
    // The result label; empty where the status has none (10 included).
    static std::string GetWinStatus(const protocol::tienlen::PlayerItem* playerItem);
    // UserName (escaped: the text is mark-up) and the clear-win text of
    // 11..20; empty otherwise.
    static std::string GetClearWinMessage(const protocol::tienlen::PlayerItem* playerItem);
    // The picture names of a status (empty: none), and the pictures.
    static std::string_view WinSpriteName(std::int32_t status);
    static std::string_view StatusCardSpriteName(std::int32_t status);
    static common::SpritePtr GetWinSprite(const protocol::tienlen::PlayerItem* playerItem,
                                          const common::IAssetBundleModel& assetBundleModel);
    static common::SpritePtr GetStatusCardSprite(const protocol::tienlen::PlayerItem* playerItem,
                                                 const common::IAssetBundleModel& assetBundleModel);
};

}  // namespace quorva::games::tienlen
