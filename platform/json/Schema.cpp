/*
 * Finds the declared field for a JSON member name. An exact pass starts at the caller's hint, and
 * a second pass that ignores case runs only when asked for and needed.
 */
#include "platform/json/Schema.h"

namespace quorva::json {
namespace {

// Folds ASCII letters only; other bytes must be equal.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Names are short: a plain loop beats a call to memcmp.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

const FieldInfo* ObjectInfo::find(std::string_view name, NameMatch match, std::size_t& hint) const {
    const std::size_t n = fields.size();
    // Visits every field once, wrapping at the end. With three fields and hint 1, the order is 1,
    // 2, 0. A hint equal to n, left by a match on the last field, wraps as well.
    for (std::size_t i = 0, j = hint; i < n; ++i, ++j) {
        if (j >= n) {
            j = 0;
        }
        if (sameName(fields[j].name, name)) {
            hint = j + 1;
            return &fields[j];
        }
    }
    if (match == NameMatch::ExactThenCaseInsensitive) {
        // Starts at 0, so among names differing only in case the first declared wins.
        for (std::size_t j = 0; j < n; ++j) {
            if (equalsIgnoringCase(fields[j].name, name)) {
                hint = j + 1;
                return &fields[j];
            }
        }
    }
    // The hint is untouched, so an unknown member does not disturb the expected order.
    return nullptr;
}

}  // namespace quorva::json
