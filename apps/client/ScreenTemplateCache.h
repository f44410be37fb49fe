#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/TemplateLibrary.h"

namespace quorva::engine {
class GameObject;
class Scene;
}  // namespace quorva::engine

namespace quorva::client {

// The screens a pack's template texts make. A text is read and its template
// made at each screen, with the packs loaded by then; a text prepared ahead
// of time is read and made once, and its screens are copies of that, until
// another text for the same template's name replaces it. None, with a
// warning, for a text without a name or one that does not read.
class ScreenTemplateCache {
  public:
    explicit ScreenTemplateCache(std::shared_ptr<ui::TemplateLibrary> templates)
        : templates_(std::move(templates)) {}

    engine::GameObject* make(engine::Scene& scene, const std::string& text);
    void prepare(const std::string& text);

  private:
    // The template's name, or empty when the text does not make one.
    std::string add(const std::string& text);

    std::shared_ptr<ui::TemplateLibrary> templates_;
    // Prepared texts and their templates' names.
    std::map<std::string, std::string, std::less<>> prepared_;
};

}  // namespace quorva::client
