#pragma once

#include <functional>

#include "common/rooms/RoomEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby::web {

// One game tile: keeps its RoomTypeItem; a press on clickButton hands it to cellClicked.
// Without a callback or a button a tap does nothing.
class CenterBackgroundCellView final : public engine::Cloneable<CenterBackgroundCellView> {
  public:
    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override;

    void SetData(const common::RoomTypeItem& item) { _roomTypeItem = item; }
    void OnClick(const common::RoomTypeItem& item);
    const common::RoomTypeItem& RoomTypeItem() const { return _roomTypeItem; }

    std::function<void(const common::RoomTypeItem&)> cellClicked;
    engine::Ref<ui::Image> Icon;
    engine::Ref<ui::Text> RoomType;       // optional
    engine::Ref<ui::Button> clickButton;  // optional

  private:
    common::RoomTypeItem _roomTypeItem;
};

}  // namespace quorva::lobby::web
