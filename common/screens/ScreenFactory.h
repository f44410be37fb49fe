#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/screens/IScreenFactory.h"
#include "platform/engine/Resources.h"

namespace quorva::common {

// Built-in templates come from the application's resources; template texts
// are handed to the builder the UI toolkit supplies (none: texts make nothing),
// and to its preparer ahead of time (none: nothing is made ahead).
class ScreenFactory : public IScreenFactory {
  public:
    using TextBuilder = std::function<engine::GameObject*(engine::Scene&, const std::string&)>;
    using TextPreparer = std::function<void(const std::string&)>;

    explicit ScreenFactory(std::shared_ptr<const engine::Resources> resources,
                           TextBuilder builder = {}, TextPreparer preparer = {})
        : resources_(std::move(resources)),
          builder_(std::move(builder)),
          preparer_(std::move(preparer)) {}

    bool HasBuiltIn(std::string_view path) const override;
    engine::GameObject* FromBuiltIn(engine::Scene& scene, std::string_view path) override;
    engine::GameObject* FromTemplateText(engine::Scene& scene, const std::string& text) override;
    void PrepareTemplateText(const std::string& text) override;

  private:
    std::shared_ptr<const engine::Resources> resources_;
    TextBuilder builder_;
    TextPreparer preparer_;
};

}  // namespace quorva::common
