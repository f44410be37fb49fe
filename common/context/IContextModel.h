#pragma once

#include <string>
#include <vector>

#include "common/context/IModuleContextView.h"

namespace quorva::common {

// The registry of live contexts by id, shared by all contexts.
class IContextModel {
  public:
    virtual ~IContextModel() = default;

    // The registered components at the moment of the call.
    virtual std::vector<IModuleContextView*> Contexts() const = 0;
    // The component registered under key, or none.
    virtual IModuleContextView* Context(const std::string& key) const = 0;
    // False, leaving the registry unchanged, when key is already registered.
    virtual bool ADD(const std::string& key, IModuleContextView& context) = 0;
    virtual void REMOVE(const std::string& key) = 0;
    virtual void Print() const = 0;
    // Destroys every context but the main one; each leaves the registry when
    // its removal arrives.
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
