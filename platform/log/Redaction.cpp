#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace quorva::log {
namespace {

constexpr std::string_view kMask = "***";

// Fragments of names whose values are secret, compared in lower case with
// '_', '-' and '.' left out.
constexpr std::array<std::string_view, 11> kSecretNames = {
    "password", "passwd",     "token",   "roomkey",          "secret",   "credential",
    "deviceid", "privatekey", "userkey", "uniqueidentifier", "clientkey"};

struct LongestFirst {
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
};

std::set<std::string, LongestFirst>& secrets() {
    static std::set<std::string, LongestFirst> values;
    return values;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
}

bool isSecretName(std::string_view name) {
    std::string folded;
    for (char c : name) {
        if (c != '_' && c != '-' && c != '.') {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return std::any_of(kSecretNames.begin(), kSecretNames.end(),
                       [&](std::string_view s) { return folded.find(s) != std::string::npos; });
}

void maskSecrets(std::string& line) {
    for (const auto& secret : secrets()) {
        for (auto at = line.find(secret); at != std::string::npos;
             at = line.find(secret, at + kMask.size())) {
            line.replace(at, secret.size(), kMask);
        }
    }
}

std::size_t skipSpaces(std::string_view line, std::size_t i) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        ++i;
    }
    return i;
}

// End (exclusive) of a value starting at i; quoted values end before their
// closing quote.
std::size_t valueEnd(std::string_view line, std::size_t i) {
    if (line[i] == '"' || line[i] == '\'') {
        const char quote = line[i];
        std::size_t j = i + 1;
        while (j < line.size() && line[j] != quote) {
            j += line[j] == '\\' ? 2 : 1;
        }
        return std::min(j, line.size());
    }
    constexpr std::string_view kEnds = " \t\r\n,;&}]\"')";
    std::size_t j = i;
    while (j < line.size() && kEnds.find(line[j]) == std::string_view::npos) {
        ++j;
    }
    return j;
}

std::string maskNamedValues(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isNameChar(line[i])) {
            out += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && isNameChar(line[end])) {
            ++end;
        }
        out.append(line.substr(i, end - i));
        if (!isSecretName(line.substr(i, end - i))) {
            i = end;
            continue;
        }
        std::size_t j = end;
        if (j < line.size() && (line[j] == '"' || line[j] == '\'')) {
            ++j;  // closing quote of a JSON member name
        }
        j = skipSpaces(line, j);
        if (j >= line.size() || (line[j] != '=' && line[j] != ':')) {
            i = end;
            continue;
        }
        j = skipSpaces(line, j + 1);
        if (j >= line.size()) {
            i = end;
            continue;
        }
        const bool quoted = line[j] == '"' || line[j] == '\'';
        const std::size_t start = quoted ? j + 1 : j;
        const std::size_t stop = valueEnd(line, j);
        if (stop <= start) {
            i = end;
            continue;
        }
        out.append(line.substr(end, start - end));
        out.append(kMask);
        i = stop;
    }
    return out;
}

}  // namespace

void addSecret(std::string value) {
    if (!value.empty()) {
        secrets().insert(std::move(value));
    }
}

void removeSecret(std::string_view value) {
    secrets().erase(std::string(value));
}

void clearSecrets() {
    secrets().clear();
}

std::string redact(std::string_view line) {
    std::string masked(line);
    maskSecrets(masked);
    return maskNamedValues(masked);
}

}  // namespace quorva::log
