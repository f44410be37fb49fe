/*
 * Keeps one key as the raw bytes of a file, with the exact file size as the only check that the
 * content is a key.
 */
#include "platform/settings/KeyFileVault.h"

#include <openssl/crypto.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/settings/Files.h"

namespace quorva::settings {

IKeyVault::Lookup KeyFileVault::lookup() {
    auto text = readFile(path_);
    if (!text) {
        return {};
    }
    if (text->size() != keySize_) {
        // The rejected bytes may still be key material, so they are wiped before the buffer is
        // released.
        OPENSSL_cleanse(text->data(), text->size());
        return {};
    }
    // Narrow a key file that others can read.
    ::chmod(path_.c_str(), 0600);
    return {Status::Found, std::move(*text), {}};
}

bool KeyFileVault::store(std::string_view key) {
    return ensurePrivateDirectory(path_.parent_path()) && writeFileAtomically(path_, key, 0600);
}

void KeyFileVault::erase() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace quorva::settings
