#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/settings/ICredentialStore.h"
#include "platform/settings/IKeyVault.h"

namespace quorva::settings {

// Secrets in one file encrypted with AES-256-GCM under a random key kept in a
// vault: the given one (the desktop's secret service) when it can be reached,
// otherwise a second file beside the data, which then protects nothing the
// directory's permissions do not. Files are mode 0600 in a directory private
// to the user, made with the first write. A key file found while the given
// vault is reachable (an earlier installation, or a run without the vault) is
// moved into the vault. A data file that does not decrypt under the key
// (tampered, truncated, or the key lost) is logged and taken as empty.
// File layout: "QCS1", 12-byte nonce, cipher text, 16-byte tag; the plain
// text is a JSON object of texts; the nonce is new for every write.
class EncryptedFileCredentialStore final : public ICredentialStore {
  public:
    static constexpr const char* kDataFile = "credentials.bin";
    static constexpr const char* kKeyFile = "credentials.key";

    // The key in the key file only.
    explicit EncryptedFileCredentialStore(std::filesystem::path directory);
    EncryptedFileCredentialStore(std::filesystem::path directory,
                                 std::unique_ptr<IKeyVault> preferred);
    ~EncryptedFileCredentialStore() override;
    EncryptedFileCredentialStore(const EncryptedFileCredentialStore&) = delete;
    EncryptedFileCredentialStore& operator=(const EncryptedFileCredentialStore&) = delete;

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view secret) override;
    void remove(std::string_view name) override;

  private:
    using Key = std::array<std::uint8_t, 32>;

    bool loadKey();
    bool makeKey();
    void load();
    bool store();

    std::filesystem::path directory_;
    std::unique_ptr<IKeyVault> vault_;
    Key key_{};
    bool hasKey_ = false;
    std::map<std::string, std::string, std::less<>> secrets_;
};

}  // namespace quorva::settings
