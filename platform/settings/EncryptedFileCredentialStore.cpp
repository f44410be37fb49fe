/*
 * Keeps named secrets in memory and seals the whole set into one file when it changes.
 * Construction picks a vault through chooseVault, takes the key with loadKey and, if that
 * succeeds, decrypts the file into secrets_ with load. Reads are answered from secrets_ alone.
 * write and remove alter the map and call store, which makes a key first when hasKey_ is false,
 * then turns the map into JSON, seals it and replaces the file. seal and open must agree on the
 * byte layout and on the associated data.
 */
#include "platform/settings/EncryptedFileCredentialStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/settings/Files.h"
#include "platform/settings/KeyFileVault.h"

namespace quorva::settings {

namespace {

// Also fed to the cipher as associated data, so the tag covers it. Changing it makes open() reject
// files written before.
constexpr std::string_view kMagic = "QCS1";
// 12 bytes is the nonce length OpenSSL's GCM expects by default, and no call here sets another.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytes(std::string& text, std::size_t offset = 0) {
    return reinterpret_cast<unsigned char*>(text.data() + offset);
}

// The result is 4 + 12 + 16 = 32 bytes longer than the plain text, so "{}" becomes 34 bytes. Any
// OpenSSL failure gives none, and store() then leaves the old file in place.
std::optional<std::string> seal(const std::uint8_t* key, std::string_view plain) {
    std::string out(kMagic);
    out.resize(kMagic.size() + kNonceSize);
    // The nonce must be fresh on each call: when one repeats under the same key, GCM no longer
    // hides the text and its tags can be forged.
    if (RAND_bytes(bytes(out, kMagic.size()), kNonceSize) != 1) {
        return std::nullopt;
    }
    auto ctx = newContext();
    int length = 0;
    // The update with a null output adds kMagic as associated data, which has to come before any
    // plain text. The context has copied the nonce by then, so the resize below may move the
    // buffer.
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, bytes(out, kMagic.size())) !=
            1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(kMagic),
                          static_cast<int>(kMagic.size())) != 1) {
        return std::nullopt;
    }
    const std::size_t start = out.size();
    out.resize(start + plain.size() + kTagSize);
    if (EVP_EncryptUpdate(ctx.get(), bytes(out, start), &length, bytes(plain),
                          static_cast<int>(plain.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // GCM adds no padding, so `length` equals the plain size and `tail` is 0. The tag can be
    // fetched only after the final call.
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(out, start + length), &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                            bytes(out, start + length + tail)) != 1) {
        return std::nullopt;
    }
    out.resize(start + length + tail + kTagSize);
    return out;
}

// Undoes seal(). In 34 bytes the nonce starts at 4 and the cipher text at 16, and 34 - 16 - 16
// leaves 2 bytes of it.
std::optional<std::string> open(const std::uint8_t* key, std::string sealed) {
    // Checking the length first keeps the subtraction for `size` from wrapping around; exactly 32
    // bytes means an empty plain text.
    if (sealed.size() < kMagic.size() + kNonceSize + kTagSize ||
        std::string_view(sealed).substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    const std::size_t start = kMagic.size() + kNonceSize;
    const std::size_t size = sealed.size() - start - kTagSize;
    auto ctx = newContext();
    int length = 0;
    std::string plain(size, '\0');
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key,
                           bytes(sealed, kMagic.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(kMagic),
                          static_cast<int>(kMagic.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), bytes(plain), &length, bytes(sealed, start),
                          static_cast<int>(size)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize,
                            bytes(sealed, start + size)) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // The tag is checked only here. Until this succeeds the decrypted bytes are unverified, so on
    // failure they are wiped and not returned.
    if (EVP_DecryptFinal_ex(ctx.get(), bytes(plain, length), &tail) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    plain.resize(length + tail);
    return plain;
}

void cleanse(std::string& text) {
    OPENSSL_cleanse(text.data(), text.size());
}

// The preferred vault when it answers, with a key file's key moved into it;
// otherwise the key file.
std::unique_ptr<IKeyVault> chooseVault(const std::filesystem::path& directory,
                                       std::unique_ptr<IKeyVault> preferred, std::size_t keySize) {
    auto file =
        std::make_unique<KeyFileVault>(directory / EncryptedFileCredentialStore::kKeyFile, keySize);
    if (!preferred) {
        return file;
    }
    IKeyVault::Lookup held = preferred->lookup();
    // Only the status and the reason are needed here, so this copy of the key is wiped at once.
    cleanse(held.key);
    if (held.status == IKeyVault::Status::Unreachable) {
        log::info("EncryptedFileCredentialStore keeps its key in " + file->where() +
                  ", protected only by the directory's permissions, as " + preferred->where() +
                  " cannot be reached (" + held.reason + ")");
        return file;
    }
    // A key found in the file replaces whatever the preferred vault holds. With none in the file,
    // the preferred vault is used as it stands, even if it has no key yet.
    IKeyVault::Lookup old = file->lookup();
    if (old.status != IKeyVault::Status::Found) {
        return preferred;
    }
    // The key file holds the key the data was last sealed with.
    const bool moved = preferred->store(old.key);
    cleanse(old.key);
    if (!moved) {
        log::warning("EncryptedFileCredentialStore keeps its key in " + file->where() +
                     ", as it cannot be moved into " + preferred->where());
        return file;
    }
    // Erasing comes after the vault has accepted the key, so a crash between the two steps leaves
    // the key in both places rather than in neither.
    file->erase();
    return preferred;
}

}  // namespace

EncryptedFileCredentialStore::EncryptedFileCredentialStore(std::filesystem::path directory)
    : EncryptedFileCredentialStore(std::move(directory), nullptr) {}

// directory_ must stay declared before vault_, whose initialiser reads it. When no key is found
// hasKey_ stays false, and the first change makes a new key and replaces the data file.
EncryptedFileCredentialStore::EncryptedFileCredentialStore(std::filesystem::path directory,
                                                           std::unique_ptr<IKeyVault> preferred)
    : directory_(std::move(directory)),
      vault_(chooseVault(directory_, std::move(preferred), key_.size())) {
    if (loadKey()) {
        load();
    } else if (readFile(directory_ / kDataFile)) {
        log::warning("EncryptedFileCredentialStore: the key is missing, stored secrets are lost");
    }
}

// Wipes the key and the secrets before their memory is released; a plain memset at this point
// could be optimised away.
EncryptedFileCredentialStore::~EncryptedFileCredentialStore() {
    OPENSSL_cleanse(key_.data(), key_.size());
    for (auto& [name, secret] : secrets_) {
        OPENSSL_cleanse(secret.data(), secret.size());
    }
}

std::optional<std::string> EncryptedFileCredentialStore::read(std::string_view name) const {
    auto it = secrets_.find(name);
    if (it == secrets_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// An unchanged secret returns true without touching the file. When the file cannot be written, the
// map goes back to its state before the call: the old secret returns, or the new name is erased.
bool EncryptedFileCredentialStore::write(std::string_view name, std::string_view secret) {
    auto it = secrets_.find(name);
    std::optional<std::string> before;
    if (it != secrets_.end()) {
        if (it->second == secret) {
            return true;
        }
        before = it->second;
    }
    secrets_.insert_or_assign(std::string(name), std::string(secret));
    if (store()) {
        return true;
    }
    if (before) {
        secrets_.insert_or_assign(std::string(name), *before);
    } else {
        secrets_.erase(secrets_.find(name));
    }
    return false;
}

// Unlike write(), this does not roll back: the entry leaves memory even when writing fails, and
// the next store() that succeeds leaves it out of the file.
void EncryptedFileCredentialStore::remove(std::string_view name) {
    auto it = secrets_.find(name);
    if (it == secrets_.end()) {
        return;
    }
    OPENSSL_cleanse(it->second.data(), it->second.size());
    secrets_.erase(it);
    if (!store()) {
        log::warning("EncryptedFileCredentialStore::remove cannot write the store");
    }
}

// A key of any length other than 32 bytes counts as missing, which also keeps the copy within
// key_.
bool EncryptedFileCredentialStore::loadKey() {
    IKeyVault::Lookup found = vault_->lookup();
    if (found.status != IKeyVault::Status::Found || found.key.size() != key_.size()) {
        cleanse(found.key);
        return false;
    }
    std::copy(found.key.begin(), found.key.end(), key_.begin());
    cleanse(found.key);
    hasKey_ = true;
    return true;
}

bool EncryptedFileCredentialStore::makeKey() {
    Key key{};
    // The vault has to accept the key before key_ takes it; otherwise data could be sealed under a
    // key that is gone at the next start.
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1 ||
        !vault_->store(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()))) {
        OPENSSL_cleanse(key.data(), key.size());
        return false;
    }
    key_ = key;
    OPENSSL_cleanse(key.data(), key.size());
    hasKey_ = true;
    return true;
}

void EncryptedFileCredentialStore::load() {
    auto sealed = readFile(directory_ / kDataFile);
    if (!sealed) {
        return;
    }
    auto plain = open(key_.data(), std::move(*sealed));
    // Failed decryption gives a null JSON value, and bad JSON a discarded one, as exceptions are
    // off. Neither is an object, so one check below handles both.
    const auto object = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
    if (plain) {
        OPENSSL_cleanse(plain->data(), plain->size());
    }
    if (!object.is_object()) {
        log::warning("EncryptedFileCredentialStore: stored secrets do not decrypt, starting empty");
        return;
    }
    for (const auto& [name, value] : object.items()) {
        // Values that are not strings are skipped, so the next store() drops them from the file.
        if (value.is_string()) {
            secrets_.emplace(name, value.get<std::string>());
        }
    }
}

bool EncryptedFileCredentialStore::store() {
    if (!hasKey_ && !makeKey()) {
        log::warning("EncryptedFileCredentialStore: cannot make the key");
        return false;
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, secret] : secrets_) {
        object[name] = secret;
    }
    // By default dump() throws on invalid UTF-8. With `replace` such bytes become U+FFFD, so only
    // secrets in valid UTF-8 come back unchanged after a reload.
    std::string plain = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto sealed = seal(key_.data(), plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    // Evaluated left to right: a failed seal leaves the disk untouched, and the directory exists
    // before the file is written into it.
    return sealed && ensurePrivateDirectory(directory_) &&
           writeFileAtomically(directory_ / kDataFile, *sealed, 0600);
}

}  // namespace quorva::settings
