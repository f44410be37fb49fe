#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::tienlen {

// The desktop table's screen classes and their template fields.
void RegisterDefaultViewClasses(ui::ClassRegistry& registry);

}  // namespace quorva::games::tienlen
