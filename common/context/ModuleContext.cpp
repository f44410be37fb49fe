/*
 * Sets up the bindings that module contexts share and announces a context's removal. While the
 * bindings run, an observer on the command binder notes which place bound each key and records a
 * second binding of the same key as a conflict; postBindings ends this watch. SetOwner has to come
 * first, because addCoreComponents copies the owner's object handle for injection.
 */
#include "common/context/ModuleContext.h"

#include <utility>

#include "common/context/BankAchievementCommand.h"
#include "common/context/ContextDestroyCommand.h"
#include "common/context/DispatchToAllContextCommand.h"
#include "common/context/DispathToContextCommand.h"
#include "common/context/EventNames.h"
#include "platform/ioc/TypeName.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::string typeLabel(const ModuleContext& context) {
    return context.Id().empty() ? ioc::typeName(typeid(context)) : context.Id();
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
    // This is a copy of the handle as it stands now, unlike the shared ContextViewObject above, so
    // a later SetOwner would not reach it.
    injector().bindValue(std::make_shared<engine::Ref<engine::GameObject>>(viewObject_->object),
                         "contextView");
    // Keys bound outside any BindingPlace are put down to the context's own class.
    place_ = ioc::typeName(typeid(*this));
    commandBinder().observe([this](ioc::EventKeyView key, bool bound) {
        // An unbound key is forgotten, so unbinding it and then binding it again is no conflict.
        if (!bound) {
            boundBy_.erase(ioc::EventKey(key));
            return;
        }
        const auto [it, fresh] = boundBy_.try_emplace(ioc::EventKey(key), place_);
        if (!fresh) {
            conflicts_.push_back("\"" + key.toString() + "\" bound twice in " + typeLabel(*this) +
                                 ": by " + it->second + " and by " + place_);
            log::error("ModuleContext " + conflicts_.back());
            // Keeps the latest binder: if A, B and C bind one key in turn, the conflicts read A
            // and B, then B and C.
            it->second = place_;
        }
    });
}

void ModuleContext::postBindings() {
    // The empty observer ends the watch, so later bindings are not checked; conflicts_ stays
    // readable.
    commandBinder().observe({});
    boundBy_.clear();
    ioc::Context::postBindings();
}

// Keeps the old place for the destructor to put back, so places can nest: B opened inside A is
// named until it ends, then A again.
ModuleContext::BindingPlace::BindingPlace(ModuleContext& context, std::string_view place)
    : context_(context), previous_(std::exchange(context.place_, std::string(place))) {}

ModuleContext::BindingPlace::~BindingPlace() {
    context_.place_ = std::move(previous_);
}

void ModuleContext::bindPoint(BindingPoint point) {
    if (const auto setup = injector().tryGet<ClientSetup>()) {
        setup->apply(point, *this);
    }
}

void ModuleContext::mapBindings() {
    bindPoint(ModulePoint::StateMachine);
    bindPoint(ModulePoint::AssetService);
    bindPoint(ModulePoint::PrefabModel);
    bindPoint(ModulePoint::LoadingMediation);
    bindPoint(ModulePoint::LifeCycleCommands);
    auto& commands = commandBinder();
    commands.bind<DispathToContextCommand>(QRContextEvent::DISPATCH_TO);
    commands.bind<DispatchToAllContextCommand>(QRContextEvent::DISPATCH_TO_ALL);
    commands.bind<ContextDestroyCommand>(QRContextEvent::DESTROY);
    commands.bind<BankAchievementCommand>("bank_achievement_update");
    bindPoint(ModulePoint::ScreenCommands);
    bindPoint(ModulePoint::ForwardJoinRoom);
}

void ModuleContext::onRemove() {
    log::info("ModuleContext OnRemove:: " + id_);
    // Dispatched before the base class's removal runs, so listeners get the id first.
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
