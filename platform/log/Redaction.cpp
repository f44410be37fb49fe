/*
 * Masks secrets in log lines in two passes: first the registered values wherever they stand alone,
 * then whatever follows a secret-looking name and a separator. The registered values live in one
 * process-wide set that addSecret(), removeSecret() and clearSecrets() change and redact() reads.
 * The helpers at the end shorten a player's key for display without using that set.
 */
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
// '_', '-' and '.' left out; the last ones are the members holding a
// player's key.
constexpr std::array<std::string_view, 19> kSecretNames = {
    "password",   "passwd",     "token",         "roomkey",          "secret",
    "credential", "deviceid",   "privatekey",    "uniqueidentifier", "clientkey",
    "userkey",    "userid",     "senderid",      "recipientid",      "ownerid",
    "playerkey",  "senderguid", "recipientguid", "receivers"};

// Longer values come first so that a secret containing another is masked whole: with abc before
// abc-def, the line would keep -def. The tie-break on content is needed because the set would
// otherwise treat secrets of equal length as duplicates.
struct LongestFirst {
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
};

std::set<std::string, LongestFirst>& secrets() {
    static std::set<std::string, LongestFirst> values;
    return values;
}

// Wider than isWordChar(): '-' and '.' belong to a name, so Access-Token is read as one, but they
// do not join a secret value to its neighbours.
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
    // A fragment may stand anywhere in the folded name: Access-Token becomes accesstoken, which
    // contains token.
    return std::any_of(kSecretNames.begin(), kSecretNames.end(),
                       [&](std::string_view s) { return folded.find(s) != std::string::npos; });
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A value found at `at` stands alone when it does not run on into a word on
// either side: a short secret ("me") is not masked inside "parameter".
bool standsAlone(std::string_view line, std::size_t at, std::size_t size) {
    const std::size_t end = at + size;
    // A neighbour matters just where the value's own edge is a word character. size must be at
    // least 1, which addSecret() ensures by refusing empty values.
    if (isWordChar(line[at]) && at > 0 && isWordChar(line[at - 1])) {
        return false;
    }
    return !(isWordChar(line[end - 1]) && end < line.size() && isWordChar(line[end]));
}

void maskSecrets(std::string& line) {
    for (const auto& secret : secrets()) {
        for (auto at = line.find(secret); at != std::string::npos;) {
            if (standsAlone(line, at, secret.size())) {
                line.replace(at, secret.size(), kMask);
                // Resumes behind the mask; searching it again would loop forever on a secret made
                // of stars.
                at = line.find(secret, at + kMask.size());
            } else {
                // Moves on by one character, not by the whole length, so an overlapping match is
                // still found.
                at = line.find(secret, at + 1);
            }
        }
    }
}

std::size_t skipSpaces(std::string_view line, std::size_t i) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        ++i;
    }
    return i;
}

// End (exclusive) of a list starting at i: after its closing bracket, or the
// end of the line.
std::size_t listEnd(std::string_view line, std::size_t i) {
    std::size_t depth = 0;
    char quote = 0;
    for (std::size_t j = i; j < line.size(); ++j) {
        const char c = line[j];
        if (quote != 0) {
            // Skips the escaped character, so an escaped quote does not end the string. Brackets
            // inside quotes are not counted either: ["a]b"] ends at its last bracket.
            if (c == '\\') {
                ++j;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            return j + 1;
        }
    }
    return line.size();
}

// End (exclusive) of a value starting at i; quoted values end before their
// closing quote, a list after its closing bracket.
std::size_t valueEnd(std::string_view line, std::size_t i) {
    if (line[i] == '[') {
        return listEnd(line, i);
    }
    if (line[i] == '"' || line[i] == '\'') {
        const char quote = line[i];
        std::size_t j = i + 1;
        while (j < line.size() && line[j] != quote) {
            // An escape at the end of the line can carry j one past it, hence the min below.
            j += line[j] == '\\' ? 2 : 1;
        }
        return std::min(j, line.size());
    }
    // In a query string the '&' ends the value: token=abc&x=1 keeps its &x=1.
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
        // The name itself is kept. Where no value follows it, as in "token expired", the scan goes
        // on from end and copies the rest as usual.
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
        // "Key:: value" writes the separator twice.
        do {
            j = skipSpaces(line, j + 1);
        } while (j < line.size() && line[j] == ':');
        if (j >= line.size()) {
            i = end;
            continue;
        }
        const bool quoted = line[j] == '"' || line[j] == '\'';
        const std::size_t start = quoted ? j + 1 : j;
        const std::size_t stop = valueEnd(line, j);
        // An empty value, as in "token=," or a pair of quotes, gets no mask.
        if (stop <= start) {
            i = end;
            continue;
        }
        // Copies the separator and the opening quote. The scan resumes at stop, so the closing
        // quote is copied by the loop: "Token":"abc" becomes "Token":"***".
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
    // Equal values are held once, so one removal undoes any number of additions. An unknown value
    // is ignored.
    secrets().erase(std::string(value));
}

void clearSecrets() {
    secrets().clear();
}

std::string redact(std::string_view line) {
    std::string masked(line);
    // Must run before the named pass, which ends an unquoted value at a space: for the secret "ab
    // cd", password=ab cd would become password=*** cd, and the full value could no longer be
    // found.
    maskSecrets(masked);
    return maskNamedValues(masked);
}

std::string maskedKey(std::string_view key) {
    if (key.size() <= 4) {
        return std::string(key.size(), '*');
    }
    // Five characters show two, eight or more show four.
    return std::string(key.substr(0, std::min<std::size_t>(4, key.size() / 2))) + "...";
}

std::string playerForLog(std::string_view name, std::string_view key) {
    if (!name.empty()) {
        return std::string(name);
    }
    // An empty key would give an empty mask, so a dash marks the unknown player.
    return key.empty() ? std::string("-") : maskedKey(key);
}

}  // namespace quorva::log
