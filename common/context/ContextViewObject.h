#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace quorva::common {

class IModuleContextView;

// The engine object that carries a context's owning component, as commands
// and models of that context receive it by injection. Both handles read as
// none once the object is gone (and for a context that has no component).
struct ContextViewObject {
    engine::Ref<engine::GameObject> object;
    engine::Ref<IModuleContextView> owner;

    engine::GameObject* get() const { return object.get(); }
    // The object's name, empty when it is gone.
    std::string name() const { return object ? object->name() : std::string(); }
};

}  // namespace quorva::common
