#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace quorva::main {

// The owning components that a module list entry's ScriptName may name. Only
// names in the table make anything: the server chooses among the client's
// modules, never arbitrary classes. A module that is not part of this build
// has a placeholder entry that logs and makes nothing.
class ModuleComponentTable {
  public:
    using Make = std::function<std::unique_ptr<engine::Component>()>;

    // The full class names of every module's owning component.
    static const std::vector<std::string_view>& ScriptNames();

    // The real components the module libraries added to the client setup.
    using Installed = std::map<std::string, Make, std::less<>>;

    // Every name of ScriptNames, with the installed makers over placeholders.
    static ModuleComponentTable Default(const Installed& installed = {});

    // Adds or replaces an entry.
    void Set(std::string scriptName, Make make);
    bool Contains(std::string_view scriptName) const;
    // True when the name makes a component: listed, and not a placeholder.
    bool Makes(std::string_view scriptName) const;
    // A new component for the exact name; none for an unknown name or a
    // placeholder (both logged).
    std::unique_ptr<engine::Component> Create(std::string_view scriptName) const;

  private:
    std::map<std::string, Make, std::less<>> makers_;
    std::set<std::string, std::less<>> placeholders_;
};

}  // namespace quorva::main
