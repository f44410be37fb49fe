/*
 * Turns template texts into screens through one shared library. A prepared text goes straight to
 * instantiation by its remembered name; another text is parsed and added again at each make.
 */
#include "apps/client/ScreenTemplateCache.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace quorva::client {

std::string ScreenTemplateCache::add(const std::string& text) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("template") ||
        !doc["template"].is_string()) {
        log::warning("ClientApp:: a screen template without a name");
        return {};
    }
    if (const std::string why = templates_->add(text); !why.empty()) {
        log::warning("ClientApp:: " + why);
        return {};
    }
    auto name = doc["template"].get<std::string>();
    // The new text now stands under this name, so texts prepared for it earlier must miss in make
    // and be added again.
    std::erase_if(prepared_, [&name](const auto& entry) { return entry.second == name; });
    return name;
}

engine::GameObject* ScreenTemplateCache::make(engine::Scene& scene, const std::string& text) {
    if (const auto known = prepared_.find(text); known != prepared_.end()) {
        return templates_->instantiate(scene, known->second);
    }
    const auto name = add(text);
    return name.empty() ? nullptr : templates_->instantiate(scene, name);
}

void ScreenTemplateCache::prepare(const std::string& text) {
    if (prepared_.contains(text)) {
        return;
    }
    if (auto name = add(text); !name.empty()) {
        templates_->build(name);
        // Entered after add, which erases the entries holding this name.
        prepared_.emplace(text, std::move(name));
    }
}

}  // namespace quorva::client
