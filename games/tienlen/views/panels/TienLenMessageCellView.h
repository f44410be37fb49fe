#pragma once

#include <string>

#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::tienlen {

// One line of the table's message log (row template "TextMsg"): shows the
// line as mark-up, as the model holds it, and grows to the wrapped text.
class TienLenMessageCellView final : public ui::View<TienLenMessageCellView> {
  public:
    void Init();
    void SetData(const std::string& msg);

    engine::Ref<ui::Text> TxtMessage;
    engine::NotCopied<ui::RectTransform*> tf{nullptr};
};

}  // namespace quorva::games::tienlen
