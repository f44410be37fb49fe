#pragma once

#include <map>

#include "platform/settings/IKeyValueStore.h"

namespace quorva::settings {

// An in-memory settings store, the double of FileKeyValueStore. Counts the
// explicit saves so tests can tell that a value was written out at once.
class MemoryKeyValueStore final : public IKeyValueStore {
  public:
    std::optional<std::string> get(std::string_view name) const override {
        auto it = entries_.find(name);
        if (it == entries_.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    void set(std::string_view name, std::string_view value) override {
        entries_.insert_or_assign(std::string(name), std::string(value));
    }
    void remove(std::string_view name) override {
        auto it = entries_.find(name);
        if (it != entries_.end()) {
            entries_.erase(it);
        }
    }
    std::vector<std::string> keys() const override {
        std::vector<std::string> names;
        for (const auto& [name, value] : entries_) {
            names.push_back(name);
        }
        return names;
    }
    bool save() override {
        ++saves_;
        return true;
    }

    int saves() const { return saves_; }

  private:
    std::map<std::string, std::string, std::less<>> entries_;
    int saves_ = 0;
};

}  // namespace quorva::settings
