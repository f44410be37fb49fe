/*
 * Stores a binary key in libsecret, which takes passwords as text, by converting it to lower-case
 * hexadecimal and back. The three vault calls find the entry through the same schema and "store"
 * attribute, so changing either loses sight of keys already kept. Each call hands its raw GError
 * to an owning pointer, which frees it on every path.
 */
#include "platform/settings/SecretServiceVault.h"

#include <libsecret/secret.h>
#include <openssl/crypto.h>

#include <memory>
#include <optional>

#include "platform/log/Log.h"

namespace quorva::settings {

namespace {

const SecretSchema* schema() {
    // Static because callers receive its address. The empty braces zero the unused attributes, and
    // a null name ends the attribute list.
    static const SecretSchema value = [] {
        SecretSchema s{};
        s.name = "org.quorva.client.CredentialKey";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "store";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &value;
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

struct PasswordFree {
    void operator()(gchar* password) const { secret_password_free(password); }
};
using Password = std::unique_ptr<gchar, PasswordFree>;

std::string reasonOf(const GError* error) {
    return error != nullptr && error->message != nullptr ? error->message : "unknown error";
}

constexpr char kDigits[] = "0123456789abcdef";

std::string toHex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be negative, and shifting it would give a negative index into the
        // digits.
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

std::optional<int> digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        // Example: 'c' gives 2 + 10 = 12. Upper case is refused, as toHex never writes it.
        return c - 'a' + 10;
    }
    return std::nullopt;
}

std::optional<std::string> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto high = digit(text[i]);
        const auto low = digit(text[i + 1]);
        if (!high || !low) {
            // Part of the key may already be decoded, so it is wiped before the text is rejected.
            OPENSSL_cleanse(out.data(), out.size());
            return std::nullopt;
        }
        // Example: "3a" gives 3 << 4 = 48, then 48 | 10 = 58, the byte 0x3a.
        out.push_back(static_cast<char>((*high << 4) | *low));
    }
    return out;
}

}  // namespace

IKeyVault::Lookup SecretServiceVault::lookup() {
    GError* raw = nullptr;
    const Password found(
        secret_password_lookup_sync(schema(), nullptr, &raw, "store", storeName_.c_str(), nullptr));
    const Error error(raw);
    // The error is tested first because the password is null in both cases: with an error the
    // service could not answer, without one it simply has no such entry.
    if (error) {
        return {Status::Unreachable, {}, reasonOf(error.get())};
    }
    if (!found) {
        return {};
    }
    auto key = fromHex(found.get());
    if (!key) {
        log::warning("SecretServiceVault: the stored key is not hexadecimal text; it is ignored");
        return {};
    }
    return {Status::Found, std::move(*key), {}};
}

bool SecretServiceVault::store(std::string_view key) {
    std::string text = toHex(key);
    GError* raw = nullptr;
    const gboolean kept = secret_password_store_sync(
        schema(), SECRET_COLLECTION_DEFAULT, "Quorva client: key of the remembered logins",
        text.c_str(), nullptr, &raw, "store", storeName_.c_str(), nullptr);
    // Wiped before the outcome is examined, so neither return leaves the hexadecimal copy in this
    // buffer.
    OPENSSL_cleanse(text.data(), text.size());
    const Error error(raw);
    // A refusal may come without an error object; reasonOf then yields "unknown error".
    if (error || !kept) {
        log::warning("SecretServiceVault: cannot keep the key: " + reasonOf(error.get()));
        return false;
    }
    return true;
}

void SecretServiceVault::erase() {
    GError* raw = nullptr;
    secret_password_clear_sync(schema(), nullptr, &raw, "store", storeName_.c_str(), nullptr);
    const Error error(raw);
    // The call's boolean result is also false when nothing matched, so only an error is worth a
    // warning.
    if (error) {
        log::warning("SecretServiceVault: cannot remove the key: " + reasonOf(error.get()));
    }
}

}  // namespace quorva::settings
