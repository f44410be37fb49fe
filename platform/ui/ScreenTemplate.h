#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Anchoring.h"

namespace quorva::ui {

// One component of a template element: its class name, its plain values, its references (view
// fields bound by path) and its event wirings ("Class.Method" per event name).
struct TemplateComponent {
    std::string className;
    nlohmann::json values = nlohmann::json::object();
    nlohmann::json refs = nlohmann::json::object();
    std::map<std::string, std::vector<std::string>> events;
};

struct TemplateElement {
    std::string name;
    bool active = true;
    Anchoring rect;
    float rotation = 0;  // degrees about the screen normal, counter-clockwise
    Vec2 scale{1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateElement> children;
};

// A named tree of elements, as stored in an asset pack.
struct ScreenTemplate {
    std::string name;
    TemplateElement root;
};

struct TemplateParseResult {
    std::optional<ScreenTemplate> value;
    std::string error;  // set when value is empty
};

// Parses the JSON text of a template; errors name the element path.
TemplateParseResult parseScreenTemplate(std::string_view text);
// The same from an already parsed document.
TemplateParseResult readScreenTemplate(const nlohmann::json& doc);

// The event names a template may wire, by component class.
bool isTemplateEventName(std::string_view event);

}  // namespace quorva::ui
