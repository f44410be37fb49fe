#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/settings/IKeyValueStore.h"

namespace quorva::common {

// Named values kept obfuscated in the key-value settings store: each entry is
// stored under the SHA-1 of its name, its value enciphered under a key derived
// from that name (see Encrypt). Anyone who knows the name can read the value,
// so this is obfuscation only; secrets never go here. Numbers are written in
// the invariant format.
class Register {
  public:
    explicit Register(settings::IKeyValueStore& store) : store_(store) {}

    void SetString(std::string_view key, std::string_view value);
    // `defaultValue` when the entry is missing, equals `defaultValue` as
    // stored, or does not decipher.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetBool(std::string_view key, bool value);
    void SetFloat(std::string_view key, float value);
    // `defaultValue` also when the stored text is not a number.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key) const;

    void Delete(std::string_view key);
    // Removes every entry of this register (names that are 40 lower-case
    // hexadecimal digits); the store's other entries stay.
    void DeleteAll();

  private:
    settings::IKeyValueStore& store_;
};

}  // namespace quorva::common
