#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/View.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

class ModuleContextView;

// A view on a scene object. At its start hook it is mediated by the context
// whose owning component is its nearest ancestor (its own object included);
// at its destroy hook that context removes its mediator. Within one screen
// the starts, and so the registrations, run children first.
class MediatedView : public engine::Component, public ioc::View {
  public:
    MediatedView() = default;
    ~MediatedView() override;

    // The owning component of the context that mediates this view; none
    // before the start hook, when no context was found, or once it is gone.
    ModuleContextView* MediatedBy() const { return mediatedBy_.get(); }

    // The owning component nearest to object, looking at object first.
    static ModuleContextView* NearestContextView(engine::GameObject& object);

    void onStart() override;
    void onDestroy() override;

  protected:
    // A copy starts unmediated, with a private dispatcher of its own.
    MediatedView(const MediatedView& other) : engine::Component(other), ioc::View() {}

  private:
    engine::Ref<ModuleContextView> mediatedBy_;
};

// Base of a copyable view class Derived, for screen templates. A copy is the
// view's own defaulted copy; the references its class declares are then
// pointed into the copied tree here, so no view copies or remaps by hand
// (members a copy must not take over are engine::NotCopied).
template <class Derived>
class CloneableView : public MediatedView {
  public:
    std::unique_ptr<engine::Component> clone() const override {
        return engine::cloneByCopy(static_cast<const Derived&>(*this));
    }
    void remapReferences(const engine::CloneMap& map) override {
        ui::ClassRegistry::global().remapFields(*this, map);
    }

  protected:
    CloneableView() = default;
    CloneableView(const CloneableView& other) = default;
};

}  // namespace quorva::common
