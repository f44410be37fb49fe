#pragma once

#include <functional>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

using GameViewClickedDelegate = std::function<void(const protocol::ViewItem&)>;

// One view variant in the switcher's list: its name and its icon, the
// built-in picture named by IconString (none when there is no such picture).
// changeButton, when the template has one, hands the variant to
// GameViewCellClicked; a press on the name is only logged.
class GameViewCellView final : public ui::View<GameViewCellView>, public ui::PointerDownHandler {
  public:
    void onStart() override;
    void onPointerDown(const ui::PointerEventData&) override;

    void SetData(const protocol::ViewItem& viewItem);
    void CellView_OnClick(const protocol::ViewItem& viewItem);
    const protocol::ViewItem& viewItem() const { return _viewItem; }

    engine::NotCopied<GameViewClickedDelegate> GameViewCellClicked;
    // Where icons are looked up; set by the list.
    engine::NotCopied<const ui::SpriteSource*> builtinPictures = nullptr;
    engine::Ref<ui::Button> changeButton;  // optional
    engine::Ref<ui::Text> ViewName;
    engine::Ref<ui::Image> viewImage;  // optional: the first image of the cell

  private:
    protocol::ViewItem _viewItem;
};

}  // namespace quorva::common
