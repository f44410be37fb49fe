#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::tienlen {

// The modern table's screen classes and their template fields.
void RegisterModernViewClasses(ui::ClassRegistry& registry);

}  // namespace quorva::games::tienlen
