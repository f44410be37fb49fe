#include "common/context/ModuleContext.h"

#include <array>

#include "common/context/BankAchievementCommand.h"
#include "common/context/ContextDestroyCommand.h"
#include "common/context/DispatchToAllContextCommand.h"
#include "common/context/DispathToContextCommand.h"
#include "common/context/EventNames.h"
#include "platform/ioc/TypeName.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

constexpr std::size_t slotCount = static_cast<std::size_t>(BaseBindingSlot::ForwardJoinRoom) + 1;

std::array<ModuleContext::SlotBinding, slotCount>& slots() {
    static std::array<ModuleContext::SlotBinding, slotCount> table;
    return table;
}

}  // namespace

ModuleContext::ModuleContext(std::shared_ptr<ioc::ContextTree> tree)
    : ioc::Context(std::move(tree)) {}

void ModuleContext::SetOwner(engine::GameObject& object, IModuleContextView& owner) {
    viewObject_->object = engine::Ref<engine::GameObject>(object);
    viewObject_->owner = engine::Ref<IModuleContextView>(owner);
}

void ModuleContext::addCoreComponents() {
    ioc::Context::addCoreComponents();
    injector().bindValue<ContextViewObject>(viewObject_);
    injector().bindValue(std::make_shared<engine::Ref<engine::GameObject>>(viewObject_->object),
                         "contextView");
}

void ModuleContext::SetBaseBinding(BaseBindingSlot slot, SlotBinding binding) {
    slots()[static_cast<std::size_t>(slot)] = std::move(binding);
}

void ModuleContext::bindSlot(BaseBindingSlot slot) {
    // Copied: a binding may replace its own slot.
    const SlotBinding binding = slots()[static_cast<std::size_t>(slot)];
    if (binding) {
        binding(*this);
    }
}

void ModuleContext::mapBindings() {
    bindSlot(BaseBindingSlot::StateMachine);
    bindSlot(BaseBindingSlot::AssetService);
    bindSlot(BaseBindingSlot::PrefabModel);
    bindSlot(BaseBindingSlot::LoadingMediation);
    bindSlot(BaseBindingSlot::LifeCycleCommands);
    auto& commands = commandBinder();
    commands.bind<DispathToContextCommand>(QRContextEvent::DISPATCH_TO);
    commands.bind<DispatchToAllContextCommand>(QRContextEvent::DISPATCH_TO_ALL);
    commands.bind<ContextDestroyCommand>(QRContextEvent::DESTROY);
    commands.bind<BankAchievementCommand>("bank_achievement_update");
    bindSlot(BaseBindingSlot::ScreenCommands);
    bindSlot(BaseBindingSlot::ForwardJoinRoom);
}

void ModuleContext::onRemove() {
    log::info("ModuleContext OnRemove:: " + id_);
    dispatcher().dispatch(QRContextEvent::REMOVE, id_);
    ioc::Context::onRemove();
}

void ModuleContext::removeContext(ioc::Context& child) {
    const auto* module = dynamic_cast<const ModuleContext*>(&child);
    log::info("ModuleContext RemoveContext:: " +
              (module != nullptr ? module->Id() : ioc::typeName(typeid(child))));
    ioc::Context::removeContext(child);
}

}  // namespace quorva::common
