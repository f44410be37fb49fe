/*
 * Builds log texts from parameter tables, responses and events, with secret values replaced by a
 * mask. Each toText hands one growing string to appendTable, which calls append for each value;
 * append calls back for nested tables and itself for arrays. That string's length is the budget
 * shared by the whole recursion: loops stop once it reaches the cap, and capped trims what the
 * last element overshot. Masking goes by parameter key at the top level and by member name inside
 * JSON texts.
 */
#include "platform/net/Dump.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace quorva::net {
namespace {

constexpr const char* kMask = "***";
constexpr const char* kCut = " ...";

bool full(const std::string& out) {
    return out.size() >= kMaxDumpChars;
}

// Cuts a dump that ran past the cap; what follows the cut is never built.
std::string& capped(std::string& out) {
    // A loop that stopped at 2048 has already added " ...", making 2052; cutting back and adding
    // it again leaves one marker, however many nested levels added theirs. A text of exactly 2048
    // stays whole.
    if (out.size() > kMaxDumpChars) {
        out.resize(kMaxDumpChars);
        out += kCut;
    }
    return out;
}

const char* typeName(ValueType t) {
    // Indexed by the enumerator's number, so the order must follow ValueType and a new type needs
    // its entry here.
    static constexpr const char* names[] = {"Null",   "Bool",  "Byte",   "Int16",
                                            "Int32",  "Int64", "Single", "Double",
                                            "String", "Bytes", "Array",  "Table"};
    return names[static_cast<std::size_t>(t)];
}

std::string lower(std::string s) {
    // Taking unsigned char matters: tolower is undefined for the negative values that bytes above
    // 127 can have as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool secretName(const std::string& name, const Redaction& r) {
    // Only the name is lowered, so the entries of both lists must be lower case. "AccessToken" is
    // secret because it contains "token"; "Key" matches whole, while "KeyCount" does not.
    auto n = lower(name);
    for (const auto& w : r.secretWords) {
        if (n.find(w) != std::string::npos) {
            return true;
        }
    }
    return std::find(r.secretNames.begin(), r.secretNames.end(), n) != r.secretNames.end();
}

void maskJson(nlohmann::ordered_json& j, const Redaction& r) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A null stays visible, which tells a missing secret from a masked one. A secret
            // object or array is replaced as a whole, without descending into it.
            if (secretName(it.key(), r) && !it.value().is_null()) {
                it.value() = kMask;
            } else {
                maskJson(it.value(), r);
            }
        }
    } else if (j.is_array()) {
        for (auto& e : j) {
            maskJson(e, r);
        }
    }
}

// A text value as the log shows it: JSON texts with their secret members
// masked; a text that looks like JSON but does not parse is not shown.
std::string maskText(const std::string& s, const Redaction& r) {
    auto first = s.find_first_not_of(" \t\r\n");
    // The npos test comes first because a blank or empty text has no character to index.
    if (first == std::string::npos || (s[first] != '{' && s[first] != '[')) {
        return "\"" + s + "\"";
    }
    // With exceptions turned off, a parse failure comes back as a discarded value.
    auto j = nlohmann::ordered_json::parse(s, nullptr, false);
    if (j.is_discarded()) {
        // Without a parse no member can be found by name, so only the length is told.
        return "<unreadable JSON, " + std::to_string(s.size()) + " bytes>";
    }
    maskJson(j, r);
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append(std::string& out, const Value& v, const Redaction& r);

void appendTable(std::string& out, const ParameterTable& t, const Redaction& r, bool top) {
    out += '{';
    bool first = true;
    for (const auto& [key, v] : t) {
        // Checked before each entry, so one entry may run past the cap; capped trims it later. The
        // closing brace is then left out.
        if (full(out)) {
            out += kCut;
            return;
        }
        if (!first) {
            out += ", ";
        }
        first = false;
        out += std::to_string(key);
        out += "=(";
        out += typeName(v.type());
        out += ')';
        // secretKeys applies to the outermost table only, as append passes false for nested ones.
        // The type stays readable: key 65 holding bytes gives "65=(Bytes)***".
        if (top && r.secretKeys.count(key) != 0) {
            out += kMask;
        } else {
            append(out, v, r);
        }
    }
    out += '}';
}

void append(std::string& out, const Value& v, const Redaction& r) {
    switch (v.type()) {
        case ValueType::Null:
            out += "null";
            return;
        case ValueType::Text:
            out += maskText(*v.get<std::string>(), r);
            return;
        case ValueType::Bytes:
            out += "<" + std::to_string(v.get<Bytes>()->size()) + " bytes>";
            return;
        case ValueType::Array: {
            out += '[';
            bool first = true;
            for (const auto& e : *v.get<ValueArray>()) {
                if (full(out)) {
                    out += kCut;
                    return;
                }
                if (!first) {
                    out += ", ";
                }
                first = false;
                append(out, e, r);
            }
            out += ']';
            return;
        }
        case ValueType::Table:
            appendTable(out, *v.table(), r, false);
            return;
        default:
            out += v.toText().value_or("");
            return;
    }
}

}  // namespace

const Redaction& Redaction::standard() {
    // Built on the first call and kept until exit, so the reference used as default argument stays
    // valid.
    static const Redaction r;
    return r;
}

std::string toText(const ParameterTable& table, const Redaction& redaction) {
    std::string out;
    appendTable(out, table, redaction, true);
    return capped(out);
}

std::string toText(const OperationResponse& response, const Redaction& redaction) {
    std::string out = "OperationResponse " + std::to_string(response.code) +
                      ": ReturnCode: " + std::to_string(response.returnCode) + " (";
    // Code 5 with return code 0, no message and no parameters reads "OperationResponse 5:
    // ReturnCode: 0 (null). Parameters: {}". A null table and an empty one look the same.
    out += response.debugMessage ? *response.debugMessage : "null";
    out += "). Parameters: ";
    if (response.parameters) {
        appendTable(out, *response.parameters, redaction, true);
    } else {
        out += "{}";
    }
    return capped(out);
}

std::string toText(const EventData& event, const Redaction& redaction) {
    std::string out = "Event " + std::to_string(event.code) + ": ";
    if (event.parameters) {
        appendTable(out, *event.parameters, redaction, true);
    } else {
        out += "{}";
    }
    return capped(out);
}

}  // namespace quorva::net
