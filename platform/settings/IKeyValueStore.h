#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::settings {

// The device's key-value settings store: text entries by name. Numbers are
// kept as their text (see Values.h). Not for secrets: those go to an
// ICredentialStore.
class IKeyValueStore {
  public:
    virtual ~IKeyValueStore() = default;

    virtual std::optional<std::string> get(std::string_view name) const = 0;
    virtual void set(std::string_view name, std::string_view value) = 0;
    // A missing name is no error.
    virtual void remove(std::string_view name) = 0;
    virtual std::vector<std::string> keys() const = 0;
    // Writes every change out to the device now; false when that failed (the
    // change is kept and written by the next save).
    virtual bool save() = 0;

    bool contains(std::string_view name) const { return get(name).has_value(); }
};

}  // namespace quorva::settings
