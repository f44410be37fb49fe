#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// One line of the desktop activity board. The line is the client's own
// mark-up, names already escaped by the activity model.
class MessageCellView : public ui::View<MessageCellView> {
  public:
    void SetData(const std::string& text);

    engine::Ref<ui::Text> message;
};

}  // namespace quorva::games::dice
