/*
 * Layers a credential store over a plain settings store so that a secret settles in the first. The
 * plain copy is dropped only once the credential store holds the value, so a failed write loses
 * nothing.
 */
#include "platform/settings/ProtectedSettings.h"

#include "platform/log/Log.h"

namespace quorva::settings {

std::optional<std::string> ProtectedSettings::read(std::string_view key) const {
    if (auto secret = secrets_.read(key)) {
        // The protected value wins; a plain copy left beside it is deleted, not compared.
        dropPlain(key);
        return secret;
    }
    auto plain = plain_.get(key);
    if (!plain) {
        return std::nullopt;
    }
    if (secrets_.write(key, *plain)) {
        dropPlain(key);
        log::info("ProtectedSettings::read moved " + std::string(key) + " into protected storage");
    } else {
        log::warning("ProtectedSettings::read cannot move " + std::string(key) +
                     " into protected storage");
    }
    // The caller gets the value even if the move failed; the plain entry then remains and the next
    // read tries again.
    return plain;
}

bool ProtectedSettings::write(std::string_view key, std::string_view value) const {
    if (!secrets_.write(key, value)) {
        log::warning("ProtectedSettings::write cannot keep " + std::string(key));
        return false;
    }
    dropPlain(key);
    return true;
}

void ProtectedSettings::remove(std::string_view key) const {
    secrets_.remove(key);
    dropPlain(key);
}

bool ProtectedSettings::contains(std::string_view key) const {
    return secrets_.contains(key) || plain_.contains(key);
}

void ProtectedSettings::dropPlain(std::string_view key) const {
    if (plain_.contains(key)) {
        plain_.remove(key);
        plain_.save();
    }
}

}  // namespace quorva::settings
