#pragma once

#include <filesystem>
#include <map>

#include "platform/settings/IKeyValueStore.h"

namespace quorva::settings {

// The settings store of one installation: a JSON object of texts in one file
// (mode 0600). Every change is written through at once, atomically (see
// writeFileAtomically), so a crash keeps either the old or the new file. A
// file that does not read as such an object is logged and taken as empty.
class FileKeyValueStore final : public IKeyValueStore {
  public:
    explicit FileKeyValueStore(std::filesystem::path path);

    std::optional<std::string> get(std::string_view name) const override;
    void set(std::string_view name, std::string_view value) override;
    void remove(std::string_view name) override;
    std::vector<std::string> keys() const override;
    bool save() override;

    const std::filesystem::path& path() const { return path_; }

  private:
    void load();
    void changed();

    std::filesystem::path path_;
    std::map<std::string, std::string, std::less<>> entries_;
    bool dirty_ = false;
};

}  // namespace quorva::settings
