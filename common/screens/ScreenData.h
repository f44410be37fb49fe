#pragma once

#include <string>

#include "platform/ioc/Event.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

inline const std::string& textOf(const json::Text& text) {
    static const std::string empty;
    return text ? *text : empty;
}

// Where a screen's template is looked for: among the built-in resources,
// then in the loaded packs.
inline std::string builtInPathOf(const protocol::PrefabItem& item) {
    const auto& resourceBase = textOf(item.ResourceBaseUrl);
    return resourceBase.empty() ? textOf(item.Url) : resourceBase + "/" + textOf(item.Url);
}
inline std::string packPathOf(const protocol::PrefabItem& item) {
    return textOf(item.AssetBundleBaseUrl) + "/" + textOf(item.Url) + ".prefab";
}

// The PrefabItem an event carries (by value or as the view model's pointer).
inline const protocol::PrefabItem* prefabItemOf(const ioc::Event& event) {
    if (const auto* item = event.dataAs<protocol::PrefabItem>()) {
        return item;
    }
    if (const auto* item = event.dataAs<protocol::PrefabItem*>()) {
        return *item;
    }
    if (const auto* item = event.dataAs<const protocol::PrefabItem*>()) {
        return *item;
    }
    return nullptr;
}

// The event data as a log text.
inline std::string describeData(const ioc::Event& event) {
    if (const auto* item = prefabItemOf(event)) {
        return "PrefabItem " + textOf(item->Name);
    }
    if (auto text = event.text()) {
        return std::string(*text);
    }
    return event.hasData() ? std::string("(data)") : std::string("(none)");
}

}  // namespace quorva::common
