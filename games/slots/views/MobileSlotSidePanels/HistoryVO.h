#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::slots {

// One row of the spin history: its background and its rich text.
class HistoryVO final : public engine::Cloneable<HistoryVO> {
  public:
    void remapReferences(const engine::CloneMap& map) override {
        Img = map.map(Img);
        Txt = map.map(Txt);
    }

    engine::Ref<ui::Image> Img;
    engine::Ref<ui::Text> Txt;
};

}  // namespace quorva::games::slots
