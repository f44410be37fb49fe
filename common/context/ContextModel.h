#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/context/ContextViewObject.h"
#include "common/context/IContextModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// The registry itself. It holds the components through weak handles: each one
// stays registered until its context's removal takes it out, and a component
// destroyed by other means reads as none.
class ContextModel : public IContextModel {
  public:
    void inject(ioc::Injector& injector) {
        dispatcher = injector.get<ioc::EventDispatcher>();
        contextView = injector.tryGet<ContextViewObject>();
    }

    std::vector<IModuleContextView*> Contexts() const override;
    IModuleContextView* Context(const std::string& key) const override;
    bool ADD(const std::string& key, IModuleContextView& context) override;
    void REMOVE(const std::string& key) override;
    void Print() const override;
    void CLEAR() override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;  // not used by the registry
    std::shared_ptr<ContextViewObject> contextView;    // not used by the registry

  private:
    std::map<std::string, engine::Ref<IModuleContextView>> _contexts;
};

}  // namespace quorva::common
