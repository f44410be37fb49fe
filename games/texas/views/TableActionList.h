#pragma once

#include <any>
#include <string>

#include "platform/ui/Signal.h"

namespace quorva::games::texas {

// The outlet of a table or seat view: handlers of an action name and its data,
// called in the order they were added and removed by the id add() gave.
// It starts holding one handler that does nothing.
struct TableActionList : ui::Signal<const std::string&, const std::any&> {
    static TableActionList holdingNothing() {
        TableActionList list;
        list.add([](const std::string&, const std::any&) {});
        return list;
    }
};

}  // namespace quorva::games::texas
