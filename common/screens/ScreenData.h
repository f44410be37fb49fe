#pragma once

#include <string>

#include "platform/ioc/Event.h"
#include "protocol/shared/ModuleItem.h"

namespace quorva::common {

inline const std::string& textOf(const json::Text& text) {
    static const std::string empty;
    return text ? *text : empty;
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
