#pragma once

#include <memory>
#include <string>

#include "common/context/IModuleContextView.h"
#include "common/context/ModuleContext.h"
#include "platform/engine/Component.h"
#include "platform/ioc/ContextTree.h"

namespace quorva::engine {
class Scene;
}

namespace quorva::common {

// The component that owns a context. It stores nothing itself: Id and Code
// live on the context. When it is created on its object it makes its context
// (CreateContext) with itself as the owner and starts it; when it is
// destroyed the context is removed from the application's context tree.
class ModuleContextView : public engine::Component, public IModuleContextView {
  public:
    ModuleContextView() = default;
    ~ModuleContextView() override;

    // Id, SetId, Code, SetCode and Dispatcher need an owned context; without
    // one they are a programming error (std::logic_error).
    std::string Id() const override;
    void SetId(std::string id) override;
    std::uint8_t Code() const override;
    void SetCode(std::uint8_t code) override;
    ioc::EventDispatcher& Dispatcher() override;
    ModuleContext* Context() override { return context_.get(); }

    // The context tree shared by every context of the scene's application.
    static std::shared_ptr<ioc::ContextTree> TreeOf(const engine::Scene& scene);

    void onCreate() override;
    void onDestroy() override;

  protected:
    // The context this component owns; a plain ModuleContext by default.
    virtual std::unique_ptr<ModuleContext> CreateContext(std::shared_ptr<ioc::ContextTree> tree);

  private:
    ModuleContext& owned() const;

    std::unique_ptr<ModuleContext> context_;
};

// The owning component of a context class C.
template <class C>
class ModuleContextViewOf : public ModuleContextView {
  protected:
    std::unique_ptr<ModuleContext> CreateContext(std::shared_ptr<ioc::ContextTree> tree) override {
        return std::make_unique<C>(std::move(tree));
    }
};

}  // namespace quorva::common
