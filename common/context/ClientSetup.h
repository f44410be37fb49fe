#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/plays/Play.h"
#include "platform/engine/Component.h"

namespace quorva::ui {
class ClassRegistry;
}

namespace quorva::common {

class ModuleContext;

// A named step of a context's binding order where subsystems add bindings.
// Each kind of context declares its own points beside it.
struct BindingPoint {
    std::string_view name;
};

// What the subsystems register at start-up: their view classes, module
// components, context bindings and scripted plays. The client's composition root makes one,
// hands it to every subsystem's install(), and puts it in the context tree,
// where each context reads it while it binds.
class ClientSetup {
  public:
    using Binding = std::function<void(ModuleContext&)>;
    using MakeComponent = std::function<std::unique_ptr<engine::Component>()>;

    explicit ClientSetup(ui::ClassRegistry& classes) : classes_(classes) {}
    ClientSetup(const ClientSetup&) = delete;
    ClientSetup& operator=(const ClientSetup&) = delete;

    // Where the view classes that templates name are registered.
    ui::ClassRegistry& classes() const { return classes_; }

    // Adds a binding that every context applying the point runs, after the
    // ones added before; `place` names who added it in error lines.
    void bind(BindingPoint point, std::string place, Binding binding);
    // Runs the point's bindings in order, each under its place.
    void apply(BindingPoint point, ModuleContext& context) const;

    // Makes a module's owning component known by its script name.
    void addModule(std::string scriptName, MakeComponent make);
    const std::map<std::string, MakeComponent, std::less<>>& modules() const { return modules_; }

    // Adds a scripted play after the ones added before; --help lists them in
    // that order.
    void addPlay(play::Play play) { plays_.push_back(std::move(play)); }
    const std::vector<play::Play>& plays() const { return plays_; }

  private:
    struct Entry {
        std::string place;
        Binding binding;
    };

    ui::ClassRegistry& classes_;
    std::map<std::string, std::vector<Entry>, std::less<>> bindings_;
    std::map<std::string, MakeComponent, std::less<>> modules_;
    std::vector<play::Play> plays_;
};

}  // namespace quorva::common
