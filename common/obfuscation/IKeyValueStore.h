#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::common {

// The least the obfuscated register needs of the device key-value settings
// store: text entries by name.
class IKeyValueStore {
  public:
    virtual ~IKeyValueStore() = default;

    virtual std::optional<std::string> get(std::string_view name) const = 0;
    virtual void set(std::string_view name, std::string_view value) = 0;
    virtual void remove(std::string_view name) = 0;
    virtual std::vector<std::string> keys() const = 0;
};

}  // namespace quorva::common
