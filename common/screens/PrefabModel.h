#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/screens/IPrefabModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// The screen registry of one context. Entries are weak: a screen destroyed by
// other means reads as none.
class PrefabModel : public IPrefabModel {
  public:
    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    engine::GameObject* Prefab(const std::string& key) const override;
    void ADD(const std::string& key, engine::GameObject& object) override;
    void REMOVE(const std::string& key) override;
    void CLEAR() override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    std::map<std::string, engine::Ref<engine::GameObject>> _prefabs;
};

}  // namespace quorva::common
