#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::texas {

// The modern table's classes for templates, once. No context pairs them with a
// mediator: no handler sends the events the modern table draws.
void RegisterTexasModernClasses(ui::ClassRegistry& registry);

}  // namespace quorva::games::texas
