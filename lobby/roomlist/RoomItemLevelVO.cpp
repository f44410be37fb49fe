/*
 * Fills one level tile and turns a tap on it into a level number. SetData stores the level and
 * writes picture and texts; onStart wires the button to CellRoom_OnClick, which hands the level to
 * the callback if one is set. Widgets are looked up through their refs at each use, and a missing
 * one is skipped.
 */
#include "lobby/roomlist/RoomItemLevelVO.h"

#include <map>

#include "common/format/MoneyHelper.h"
#include "platform/engine/GameObject.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {
namespace {

void write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

}  // namespace

std::string RoomItemLevelVO::RoomNameByLevel(std::int32_t roomType, std::int32_t roomLevel) {
    using S = protocol::ServerTypeCode;
    static const std::map<S, std::string> prefixes{
        {S::Dice, "Icon_Dice_Level_"},         {S::TienLen, "Icon_TienLen_Level_"},
        {S::SlotMachine, "Icon_Slot_Level_"},  {S::Sicbo, "Icon_Sicbo_Level_"},
        {S::TexasHoldem, "Icon_Texas_Level_"},
    };
    const auto it = prefixes.find(static_cast<S>(roomType));
    // Dice at level 3 gives "Icon_Dice_Level_3"; a type outside the table at level 3 gives just
    // "3".
    return (it == prefixes.end() ? std::string() : it->second) + std::to_string(roomLevel);
}

void RoomItemLevelVO::SetData(std::shared_ptr<common::IAssetBundleModel> bundle,
                              const protocol::RoomItem& room, const std::string& specialName,
                              const Pictures& pictures) {
    assetBundle = std::move(bundle);
    level = room.Level;
    if (auto* picture = mImage.get()) {
        picture->setSprite(pictures ? pictures(RoomNameByLevel(room.RoomType, room.Level))
                                    : nullptr);
    }
    auto* panel = PanelMinMax.get();
    if (!specialName.empty()) {
        if (panel != nullptr) {
            panel->setActive(false);
        }
        // TxtMin and TxtMax keep their old text here, out of sight in the hidden panel; the path
        // below shows the panel again, so a tile can go from a special name back to a range.
        write(TxtLevel, "<color=yellow>" + specialName + "</color>");
        return;
    }
    if (panel != nullptr) {
        panel->setActive(true);
    }
    write(TxtLevel, "Level " + std::to_string(level));
    write(TxtMin, common::MoneyHelper::ConvertMoney_3(room.WithdrawMin));
    write(TxtMax, common::MoneyHelper::ConvertMoney_3(room.WithdrawMax));
}

void RoomItemLevelVO::CellRoom_OnClick(std::int32_t clicked) {
    if (mCellRoomClicked) {
        mCellRoomClicked(clicked);
    }
}

void RoomItemLevelVO::onStart() {
    auto* b = mButton.get();
    if (b == nullptr || wired_.done) {
        return;
    }
    // Set so that a second onStart adds no second listener, which would report each tap twice.
    wired_.done = true;
    // level is read at the tap, not now, so a later SetData needs no new wiring.
    b->onClick.add([this] { CellRoom_OnClick(level); });
}

}  // namespace quorva::lobby
