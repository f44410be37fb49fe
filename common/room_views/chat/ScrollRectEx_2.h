#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/NotCopied.h"
#include "platform/ui/Signal.h"

namespace quorva::common {

// Watches the scroll area on its element: after the area's own drag
// handling, a drag whose pointer is below where the press began calls
// CallOnDrag when set.
class ScrollRectEx_2 : public engine::Cloneable<ScrollRectEx_2> {
  public:
    ScrollRectEx_2() = default;

    void onStart() override;
    void onDestroy() override;

    engine::NotCopied<std::function<void()>> CallOnDrag;

  private:
    engine::NotCopied<ui::Signal<>::Id> listener_ = 0;
};

}  // namespace quorva::common
