#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/context/ContextViewObject.h"
#include "platform/ioc/Context.h"

namespace quorva::common {

// Marker of the system's contexts.
class IModuleContext {
  public:
    virtual ~IModuleContext() = default;
};

// Rows of the shared binding table that other parts of the framework supply,
// in table order. Each is set once at start-up by the part that owns it.
enum class BaseBindingSlot {
    StateMachine,       // IModuleStateMachine
    AssetService,       // IQuorvaAssetService
    PrefabModel,        // IPrefabModel
    LoadingMediation,   // LoadingView and its mediator
    LifeCycleCommands,  // module trigger names, "asset_config_completed", "asset_completed"
    ScreenCommands,     // "prefab_add", "prefab_remove", "view_add", "view_remove"
    ForwardJoinRoom,    // "room_forward_join"
};

// The base of every module context. It holds the context's identity and binds
// what every module shares, in table order: the slots above, with the
// cross-context commands ("context_dispatch_to", "context_dispatch_to_all",
// "context_destroy", "bank_achievement_update") between the life-cycle and
// the screen commands. A derived context runs these bindings first, then its
// own; the main context replaces them.
class ModuleContext : public ioc::Context, public IModuleContext {
  public:
    using SlotBinding = std::function<void(ModuleContext&)>;

    explicit ModuleContext(std::shared_ptr<ioc::ContextTree> tree);

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    std::uint8_t Code() const { return code_; }
    void SetCode(std::uint8_t code) { code_ = code; }

    // The engine object and component that own this context; set by the
    // component before start(). Bound for injection as ContextViewObject.
    void SetOwner(engine::GameObject& object, IModuleContextView& owner);
    const std::shared_ptr<ContextViewObject>& ViewObject() const { return viewObject_; }

    // Sets (or, with an empty function, clears) what a slot binds.
    static void SetBaseBinding(BaseBindingSlot slot, SlotBinding binding);

  protected:
    // Binds the dispatcher and the context view object for injection (also as
    // an engine::Ref<GameObject> named "contextView").
    void addCoreComponents() override;
    void mapBindings() override;
    // Logs, then dispatches "context_remove" with the Id.
    void onRemove() override;
    // Logs the removed context, then removes it.
    void removeContext(ioc::Context& child) override;

    // Runs what a slot binds, if anything (the main context uses some rows).
    void bindSlot(BaseBindingSlot slot);

  private:
    std::string id_;
    std::uint8_t code_ = 0;
    std::shared_ptr<ContextViewObject> viewObject_ = std::make_shared<ContextViewObject>();
};

}  // namespace quorva::common
