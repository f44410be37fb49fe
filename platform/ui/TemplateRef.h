#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Geometry.h"

namespace quorva::ui {

// An element found by a path relative to the referring element ("" or "." is the element itself,
// ".." its parent, "A/B" a descendant), optionally a component of a class on it ("A/B#Text").
struct ElementRef {
    std::vector<std::string> path;
    std::string componentClass;
    friend bool operator==(const ElementRef&, const ElementRef&) = default;
};
struct SpriteRef {
    std::string name;
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};
struct TemplateNameRef {
    std::string name;
    friend bool operator==(const TemplateNameRef&, const TemplateNameRef&) = default;
};
struct ColorRef {
    Color color;
    friend bool operator==(const ColorRef&, const ColorRef&) = default;
};

// One parsed reference of a template: absent (null), an element or component, a sprite
// ("@sprite:name"), another template ("@template:name") or a colour ("@color:#RRGGBB[AA]").
using TemplateRef = std::variant<std::monostate, ElementRef, SpriteRef, TemplateNameRef, ColorRef>;

struct RefParseResult {
    std::optional<TemplateRef> ref;
    std::string error;
};

RefParseResult parseTemplateRef(std::string_view text);
// A JSON reference: null or a string.
RefParseResult parseTemplateRef(const nlohmann::json& value);

std::string describeRef(const TemplateRef& ref);

}  // namespace quorva::ui
