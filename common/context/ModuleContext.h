#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/context/ClientSetup.h"
#include "common/context/ContextViewObject.h"
#include "platform/ioc/Context.h"

namespace quorva::common {

// Marker of the system's contexts.
class IModuleContext {
  public:
    virtual ~IModuleContext() = default;
};

// The steps of every module context's binding order that the subsystems fill
// through the client setup, in order.
struct ModulePoint {
    static constexpr BindingPoint StateMachine{"module.state_machine"};  // IModuleStateMachine
    static constexpr BindingPoint AssetService{"module.asset_service"};  // IQuorvaAssetService
    static constexpr BindingPoint PrefabModel{"module.prefab_model"};    // IPrefabModel
    // LoadingView and its mediator
    static constexpr BindingPoint LoadingMediation{"module.loading_mediation"};
    // module trigger names, "asset_config_completed", "asset_completed"
    static constexpr BindingPoint LifeCycleCommands{"module.life_cycle_commands"};
    // "prefab_add", "prefab_remove", "view_add", "view_remove"
    static constexpr BindingPoint ScreenCommands{"module.screen_commands"};
    static constexpr BindingPoint ForwardJoinRoom{
        "module.forward_join_room"};  // "room_forward_join"
};

// The base of every module context. It holds the context's identity and binds
// what every module shares, in order: the points above, with the
// cross-context commands ("context_dispatch_to", "context_dispatch_to_all",
// "context_destroy", "bank_achievement_update") between the life-cycle and
// the screen commands. A derived context runs these bindings first, then its
// own; the main context replaces them. A command key bound twice while the
// context binds is an error naming both places.
class ModuleContext : public ioc::Context, public IModuleContext {
  public:
    // Names who binds while it lives (the client setup's entries).
    class BindingPlace {
      public:
        BindingPlace(ModuleContext& context, std::string_view place);
        ~BindingPlace();
        BindingPlace(const BindingPlace&) = delete;
        BindingPlace& operator=(const BindingPlace&) = delete;

      private:
        ModuleContext& context_;
        std::string previous_;
    };

    explicit ModuleContext(std::shared_ptr<ioc::ContextTree> tree);

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    std::uint8_t Code() const { return code_; }
    void SetCode(std::uint8_t code) { code_ = code; }

    // The engine object and component that own this context; set by the
    // component before start(). Bound for injection as ContextViewObject.
    void SetOwner(engine::GameObject& object, IModuleContextView& owner);
    const std::shared_ptr<ContextViewObject>& ViewObject() const { return viewObject_; }

    // The keys bound twice while the context bound, each naming both places.
    const std::vector<std::string>& BindingConflicts() const { return conflicts_; }

  protected:
    // Binds the dispatcher and the context view object for injection (also as
    // an engine::Ref<GameObject> named "contextView"), and starts watching
    // for keys bound twice.
    void addCoreComponents() override;
    // Stops watching for keys bound twice.
    void postBindings() override;
    void mapBindings() override;
    // Logs, then dispatches "context_remove" with the Id.
    void onRemove() override;
    // Logs the removed context, then removes it.
    void removeContext(ioc::Context& child) override;

    // Runs what the client setup holds for a point; nothing without a setup.
    void bindPoint(BindingPoint point);

  private:
    std::string id_;
    std::uint8_t code_ = 0;
    std::shared_ptr<ContextViewObject> viewObject_ = std::make_shared<ContextViewObject>();
    std::string place_;
    std::map<ioc::EventKey, std::string, ioc::EventKeyLess> boundBy_;
    std::vector<std::string> conflicts_;
};

}  // namespace quorva::common
