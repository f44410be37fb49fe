#pragma once

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::games::tienlen {

// The phone table's screen classes and their template fields.
void RegisterTienLenViewClasses(ui::ClassRegistry& registry);

}  // namespace quorva::games::tienlen
