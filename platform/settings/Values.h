#pragma once

#include <cstdint>
#include <string_view>

#include "platform/settings/IKeyValueStore.h"

namespace quorva::settings {

// Typed access to the settings store. Numbers are stored in the invariant
// format; a missing entry, or one that is not a number of that kind, gives
// the default.
std::int32_t getInt(const IKeyValueStore& store, std::string_view name, std::int32_t defaultValue);
void setInt(IKeyValueStore& store, std::string_view name, std::int32_t value);
float getFloat(const IKeyValueStore& store, std::string_view name, float defaultValue);
void setFloat(IKeyValueStore& store, std::string_view name, float value);

}  // namespace quorva::settings
