#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::economy {

// When it starts, puts its object's canvas at layerID in the drawing order.
class SetSortOrder : public ui::View<SetSortOrder> {
  public:
    void onStart() override {
        if (auto* canvas = gameObject().getComponent<ui::Canvas>()) {
            canvas->setSortingOrder(layerID);
        }
    }

    int layerID = 8;
};

}  // namespace quorva::economy
