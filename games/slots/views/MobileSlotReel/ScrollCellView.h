#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// One cell of a reel: shows a symbol's sprite and can be made transparent
// while a win animation stands over it.
class ScrollCellView final : public engine::Cloneable<ScrollCellView> {
  public:
    void SetData(const ui::SpritePtr& sprite);
    void ShowImage();
    void HideImage();
    void remapReferences(const engine::CloneMap& map) override { Img = map.map(Img); }

    engine::Ref<ui::Image> Img;
};

}  // namespace quorva::games::slots
