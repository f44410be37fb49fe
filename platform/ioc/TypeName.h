#pragma once

#include <string>
#include <typeinfo>

namespace quorva::ioc {

// Readable name of a type for log lines and errors.
std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace quorva::ioc
