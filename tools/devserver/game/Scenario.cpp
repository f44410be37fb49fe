/*
 * Turns a JSON scenario into plans and picks the plan that answers a request. Parsing works from
 * the top down: operation() calls itself for cases and sequences, reply() gathers the fields of
 * one answer, and each parameter becomes a function that build() later runs against the actual
 * request. Mistakes in the document are thrown from any depth and become the error text in
 * parse(), so no half-built scenario gets out. After parsing, the plans change in one respect:
 * resolve() advances the position of a sequence each time it uses one.
 */
#include "tools/devserver/game/Scenario.h"

#include "tools/devserver/game/Plans.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace quorva::devserver {
namespace {

using net::Value;
using nlohmann::json;

// Deeper documents are refused: reading one copies and walks it recursively.
constexpr int kMaxNesting = 64;

// Not derived from std::exception, so handlers for the JSON library's errors let it pass and
// parse() catches it separately.
struct BadScenario {
    std::string what;
};

[[noreturn]] void bad(const std::string& what) {
    throw BadScenario{what};
}

// Reads a whole number and checks that it fits T. For a std::uint8_t, 300 and -1 are out of range,
// and 5.0 is refused because JSON holds it as a float. `form` names the field in the error text.
template <class T>
T integer(const json& j, const char* form) {
    if (!j.is_number_integer()) {
        bad(std::string(form) + " needs an integer");
    }
    auto v = j.get<std::int64_t>();
    // Unsigned values above INT64_MAX would wrap when read as signed: 18446744073709551615 would
    // become -1 and pass as an i64.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > std::uint64_t(INT64_MAX)) {
        bad(std::string(form) + " out of range");
    }
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
        bad(std::string(form) + " out of range");
    }
    return static_cast<T>(v);
}

// Accepts 0 to 255 with nothing after the number. "12x" fails because just 2 of its 3 characters
// were used, and "256" fails the range. An empty text makes stoi throw, which leaves k at -1 and
// is refused too.
std::uint8_t key(const std::string& text) {
    std::size_t used = 0;
    int k = -1;
    try {
        k = std::stoi(text, &used);
    } catch (const std::exception&) {
    }
    if (used != text.size() || k < 0 || k > 255) {
        bad("bad parameter key \"" + text + "\"");
    }
    return static_cast<std::uint8_t>(k);
}

// The JSON text (a quoted ISO 8601 UTC date-time) of the time `offset` from now.
std::string nowText(std::chrono::seconds offset) {
    // Fractions of a second are cut off before the offset is added, so the result holds whole
    // seconds.
    const auto when =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + offset;
    // Rounding down to the day comes after the offset, so the date follows it: an offset of -3600
    // at 00:30:00 gives 23:30:00 of the day before.
    const auto day = std::chrono::floor<std::chrono::days>(when);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{when - day};
    char text[32];
    std::snprintf(text, sizeof text, "\"%04d-%02u-%02uT%02d:%02d:%02dZ\"",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// A text with "{Member}" replaced by the string members of the request's JSON
// object ("${name}" stays for the server); none when a member is missing,
// empty or not a string.
std::optional<std::string> filled(const std::string& text, const json& asked) {
    // Without an object to read from there is no result even for a text that has no placeholders,
    // so callers keep what they had.
    if (!asked.is_object()) {
        return std::nullopt;
    }
    std::string out;
    // Copies the text piece by piece. "Hi {Name} at ${port}" with {"Name": "Bo"} becomes "Hi Bo at
    // ${port}".
    for (std::size_t at = 0; at < text.size();) {
        const auto open = text.find('{', at);
        const auto close = open == std::string::npos ? open : text.find('}', open);
        // With no complete pair of braces left, the rest is copied as it is, including a brace
        // that is never closed.
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        if (open > 0 && text[open - 1] == '$') {
            out += text.substr(at, close + 1 - at);  // a server variable, set when sent
            at = close + 1;
            continue;
        }
        const auto member = asked.find(text.substr(open + 1, close - open - 1));
        // One unusable member discards the whole text, so a half-filled one is never returned.
        if (member == asked.end() || !member->is_string() ||
            member->get_ref<const std::string&>().empty()) {
            return std::nullopt;
        }
        out += text.substr(at, open - at) + member->get<std::string>();
        at = close + 1;
    }
    return out;
}

// A place in a JSON document and the text to fill in there; the pointer is parsed once, when the
// scenario is read.
struct Fill {
    json::json_pointer at;
    std::string text;
};

// Ignores the request and gives a fresh copy of the value on each call.
ValueSpec constant(Value v) {
    return [v = std::move(v)](const net::ParameterTable&) { return std::optional<Value>(v); };
}

Value plainValue(const json& j);
ValueSpec valueSpec(const json& j);

// Typed forms: {"u8": 4}, {"i64": -1}, {"json": {...}}, {"request": 42}, ...
using Form = ValueSpec (*)(const json&);
// Each entry works in two stages. The outer function runs while the scenario is parsed and refuses
// malformed input; the function it returns runs for each answer. The table is built on first use
// and then shared.
const std::map<std::string, Form>& forms() {
    static const std::map<std::string, Form> table{
        {"text",
         [](const json& j) {
             if (!j.is_string()) {
                 bad("text needs a string");
             }
             return constant(Value(j.get<std::string>()));
         }},
        {"u8", [](const json& j) { return constant(Value(integer<std::uint8_t>(j, "u8"))); }},
        {"i16", [](const json& j) { return constant(Value(integer<std::int16_t>(j, "i16"))); }},
        {"i32", [](const json& j) { return constant(Value(integer<std::int32_t>(j, "i32"))); }},
        {"i64", [](const json& j) { return constant(Value(integer<std::int64_t>(j, "i64"))); }},
        {"f32", [](const json& j) { return constant(Value(j.get<float>())); }},
        {"f64", [](const json& j) { return constant(Value(j.get<double>())); }},
        {"bool", [](const json& j) { return constant(Value(j.get<bool>())); }},
        {"json", [](const json& j) { return constant(Value(j.dump())); }},
        {"requestJson",
         [](const json& j) -> ValueSpec {
             // The checks must come before the lookups below, since reading a missing member of a
             // constant JSON object with [] is not allowed. The object test comes first for the
             // same reason.
             if (!j.is_object() || !j.contains("key") ||
                 (j.contains("set") && !j["set"].is_object())) {
                 bad("requestJson needs {\"key\": k, \"set\": {fields}}");
             }
             auto k = integer<std::uint8_t>(j["key"], "requestJson key");
             json fields = j.value("set", json::object());
             // Members filled from the JSON under another key ("{Member}" texts).
             json fills = j.value("fill", json::object());
             if (!fills.is_object() || (!fills.empty() && !j.contains("fillFrom"))) {
                 bad("requestJson fill needs {\"Member\": \"text\"} and fillFrom");
             }
             // Without fills there is no fillFrom to read; k merely stands in and is not used.
             const auto from =
                 fills.empty() ? k : integer<std::uint8_t>(j["fillFrom"], "requestJson fillFrom");
             return [k, fields, fills,
                     from](const net::ParameterTable& request) -> std::optional<Value> {
                 // The parameter is left out of the answer when the request has no text under the
                 // key or that text is not a JSON object.
                 const auto* v = request.find(k);
                 if (v == nullptr || !v->isText()) {
                     return std::nullopt;
                 }
                 // With exceptions turned off, malformed JSON gives a discarded value, which the
                 // object test below rejects.
                 json payload = json::parse(*v->get<std::string>(), nullptr, false);
                 if (!payload.is_object()) {
                     return std::nullopt;
                 }
                 // Fields replace members of the same name: {"a": 1} with set {"a": 2, "b": 3}
                 // becomes {"a": 2, "b": 3}. Fills come afterwards and so win over these.
                 for (const auto& [name, value] : fields.items()) {
                     payload[name] = value;
                 }
                 if (!fills.empty()) {
                     const auto* source = request.find(from);
                     const json asked =
                         source != nullptr && source->isText()
                             ? json::parse(*source->get<std::string>(), nullptr, false)
                             : json();
                     for (const auto& [name, text] : fills.items()) {
                         if (!text.is_string()) {
                             continue;
                         }
                         // A text that cannot be filled leaves the member as the request or `set`
                         // had it.
                         if (auto value = filled(text.get<std::string>(), asked)) {
                             // "/A/B" names a member inside another.
                             if (name.starts_with('/')) {
                                 payload[json::json_pointer(name)] = *value;
                             } else {
                                 payload[name] = *value;
                             }
                         }
                     }
                 }
                 return Value(payload.dump());
             };
         }},
        {"jsonWith",
         [](const json& j) -> ValueSpec {
             // The object test comes first because value() throws on anything that is not an
             // object.
             if (!j.is_object() || !j.contains("from") || !j.contains("json") ||
                 !j.value("fill", json::array()).is_array()) {
                 bad("jsonWith needs {\"from\": k, \"json\": {...}, \"fill\": [[pointer, text]]}");
             }
             auto k = integer<std::uint8_t>(j["from"], "jsonWith from");
             std::vector<Fill> fills;
             for (const auto& f : j.value("fill", json::array())) {
                 if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_string()) {
                     bad("a jsonWith fill is [\"/json/pointer\", \"text with {Member}\"]");
                 }
                 // Set once here, so that answering can never fail on it.
                 try {
                     // Each fill is tried on a fresh copy of the literal, so one fill cannot
                     // depend on a place that an earlier one created.
                     json probe = j["json"];
                     fills.push_back(
                         {json::json_pointer(f[0].get<std::string>()), f[1].get<std::string>()});
                     probe[fills.back().at] = "";
                 } catch (const json::exception&) {
                     bad("jsonWith cannot set " + f[0].dump());
                 }
             }
             // Unlike requestJson, this yields a value even if the request has nothing usable,
             // because the literal supplies the defaults. With {"name": "guest"} and the fill
             // ["/name", "{User}"], a request holding {"User": "Bo"} gives "Bo", and one without
             // User keeps "guest".
             return [k, literal = j["json"], fills](const net::ParameterTable& request) {
                 json out = literal;
                 const auto* v = request.find(k);
                 const json asked = v != nullptr && v->isText()
                                        ? json::parse(*v->get<std::string>(), nullptr, false)
                                        : json();
                 for (const auto& fill : fills) {
                     if (auto text = filled(fill.text, asked)) {
                         out[fill.at] = *text;
                     }
                 }
                 return std::optional<Value>(Value(out.dump()));
             };
         }},
        {"now",
         [](const json& j) -> ValueSpec {
             // The offset is in seconds and fixed at parsing, but the clock is read for each
             // answer: 3600 means one hour after the answer is built.
             const auto offset = std::chrono::seconds(integer<std::int32_t>(j, "now"));
             return [offset](const net::ParameterTable&) -> std::optional<Value> {
                 return Value(nowText(offset));
             };
         }},
        {"request",
         [](const json& j) -> ValueSpec {
             auto k = integer<std::uint8_t>(j, "request");
             return [k](const net::ParameterTable& request) -> std::optional<Value> {
                 // The value is passed on with the type it arrived in; an absent one leaves the
                 // parameter out.
                 auto v = request.find(k);
                 return v ? std::optional<Value>(*v) : std::nullopt;
             };
         }},
    };
    return table;
}

// Gives a plain JSON value its network type. Objects and arrays do not reach this from
// valueSpec(), which deals with them first.
Value plainValue(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return Value();
        case json::value_t::string:
            return Value(j.get<std::string>());
        case json::value_t::boolean:
            return Value(j.get<bool>());
        case json::value_t::number_float:
            return Value(j.get<double>());
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: {
            auto v = integer<std::int64_t>(j, "number");
            // The narrowest choice is 32 bits: 2147483647 becomes an I32 and 2147483648 an I64.
            // Other widths need a typed form such as {"u8": 4}.
            if (v >= INT32_MIN && v <= INT32_MAX) {
                return Value(static_cast<std::int32_t>(v));
            }
            return Value(v);
        }
        default:
            bad("unsupported value " + j.dump());
    }
}

ValueSpec valueSpec(const json& j) {
    if (j.is_object()) {
        // An object is read as a form name with its argument, so {} and objects with two members
        // are refused. A JSON object meant as data goes inside the "json" form.
        if (j.size() != 1) {
            bad("a typed value has exactly one form: " + j.dump());
        }
        auto it = forms().find(j.begin().key());
        if (it == forms().end()) {
            bad("unknown value form \"" + j.begin().key() + "\"");
        }
        return it->second(j.begin().value());
    }
    if (j.is_array()) {
        std::vector<ValueSpec> items;
        for (const auto& e : j) {
            items.push_back(valueSpec(e));
        }
        // An element without a value becomes null, so the ones after it keep their positions: [1,
        // {"request": 9}] gives [1, null] when the request lacks 9.
        return [items](const net::ParameterTable& request) -> std::optional<Value> {
            net::ValueArray out;
            for (const auto& item : items) {
                out.push_back(item(request).value_or(Value()));
            }
            return Value(std::move(out));
        };
    }
    return constant(plainValue(j));
}

ParameterSpecs parameters(const json& j) {
    ParameterSpecs specs;
    // Callers pass null for an absent member, which means no parameters.
    if (j.is_null()) {
        return specs;
    }
    if (!j.is_object()) {
        bad("parameters must be an object keyed by number");
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        specs.emplace_back(key(it.key()), valueSpec(it.value()));
    }
    return specs;
}

std::vector<EventPlan> events(const json& j) {
    std::vector<EventPlan> plans;
    if (j.is_null()) {
        return plans;
    }
    for (const auto& e : j) {
        EventPlan plan;
        // at() throws when "event" is missing, and parse() reports the library's message. The code
        // has no default, unlike the delay.
        plan.code = integer<std::uint8_t>(e.at("event"), "event");
        plan.delayMs = integer<std::uint32_t>(e.value("delayMs", json(0)), "delayMs");
        plan.parameters = parameters(e.value("parameters", json()));
        const json broadcast = e.value("broadcast", json(false));
        if (!broadcast.is_boolean()) {
            bad("broadcast needs true or false");
        }
        plan.broadcast = broadcast.get<bool>();
        if (e.contains("ifRequested")) {
            plan.ifRequested = integer<std::uint8_t>(e["ifRequested"], "ifRequested");
        }
        if (e.contains("unlessRequested")) {
            plan.unlessRequested = integer<std::uint8_t>(e["unlessRequested"], "unlessRequested");
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

const std::map<std::string, net::DisconnectReason> kReasons{
    {"server", net::DisconnectReason::ByServer},
    {"userLimit", net::DisconnectReason::UserLimit},
    {"logic", net::DisconnectReason::Logic},
};

std::int16_t returnCode(const json& j) {
    return integer<std::int16_t>(j.value("returnCode", json(0)), "returnCode");
}

std::optional<std::string> debugMessage(const json& j) {
    // An explicit null counts as absent, which differs from an empty text: that is kept as a
    // message.
    if (j.contains("debugMessage") && !j["debugMessage"].is_null()) {
        return j["debugMessage"].get<std::string>();
    }
    return std::nullopt;
}

std::vector<PartPlan> parts(const json& j) {
    std::vector<PartPlan> plans;
    if (j.is_null()) {
        return plans;
    }
    if (!j.is_array()) {
        bad("parts is a list of replies");
    }
    // A part has just these four fields. Events, repeats and disconnects belong to the reply that
    // holds the parts.
    for (const auto& p : j) {
        if (!p.is_object()) {
            bad("a part is a reply object");
        }
        PartPlan part;
        part.delayMs = integer<std::uint32_t>(p.value("delayMs", json(0)), "delayMs");
        part.returnCode = returnCode(p);
        part.debugMessage = debugMessage(p);
        part.parameters = parameters(p.value("parameters", json()));
        plans.push_back(std::move(part));
    }
    return plans;
}

// All fields are optional, so {} is a valid reply with return code 0 and no parameters.
ReplyPlan reply(const json& j) {
    ReplyPlan plan;
    plan.returnCode = returnCode(j);
    plan.debugMessage = debugMessage(j);
    plan.parameters = parameters(j.value("parameters", json()));
    plan.parts = parts(j.value("parts", json()));
    plan.events = events(j.value("events", json()));
    if (j.contains("repeat")) {
        const json& r = j["repeat"];
        if (!r.is_object() || !r.contains("everyMs") || !r.contains("until")) {
            bad("repeat needs {\"everyMs\": n, \"until\": code}");
        }
        RepeatPlan repeat;
        repeat.everyMs = integer<std::uint32_t>(r["everyMs"], "everyMs");
        repeat.until = integer<std::uint8_t>(r["until"], "until");
        // A period of 0 would keep the server's repeat loop from ever getting past the current
        // time.
        if (repeat.everyMs == 0) {
            bad("repeat's everyMs must be above 0");
        }
        plan.repeat = repeat;
    }
    if (j.contains("disconnect")) {
        auto it = kReasons.find(j["disconnect"].get<std::string>());
        if (it == kReasons.end()) {
            bad("disconnect is one of server, userLimit, logic");
        }
        plan.disconnect = it->second;
    }
    return plan;
}

std::vector<std::pair<std::uint8_t, Value>> when(const json& j) {
    // At least one condition is required; an empty `when` would match each request and hide
    // everything after it.
    if (!j.is_object() || j.empty()) {
        bad("a case needs \"when\": the request parameters it matches");
    }
    std::vector<std::pair<std::uint8_t, Value>> values;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Left to whenContains(). It must be skipped here because "contains" is not a value form
        // and valueSpec() would refuse it.
        if (it.value().is_object() && it.value().contains("contains")) {
            continue;
        }
        // The value is worked out once against an empty request. A constant comes through, while
        // {"request": 5} yields nothing and is refused.
        auto value = valueSpec(it.value())(net::ParameterTable{});
        if (!value) {
            bad("a case matches constants, not request values");
        }
        values.emplace_back(key(it.key()), std::move(*value));
    }
    return values;
}

// The `{"contains": text}` entries of a case's `when`.
std::vector<std::pair<std::uint8_t, std::string>> whenContains(const json& j) {
    std::vector<std::pair<std::uint8_t, std::string>> parts;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.value().is_object() && it.value().contains("contains")) {
            if (!it.value()["contains"].is_string()) {
                bad("contains matches a text");
            }
            parts.emplace_back(key(it.key()), it.value()["contains"].get<std::string>());
        }
    }
    return parts;
}

// A case or a sequence step is a full operation plan read by this same function, so both can nest.
// A case's own "when" is read by the level above.
OperationPlan operation(const json& j) {
    if (!j.is_object()) {
        bad("an operation's plan is an object");
    }
    OperationPlan plan;
    if (j.contains("cases")) {
        if (!j["cases"].is_array()) {
            bad("cases is a list");
        }
        for (const auto& c : j["cases"]) {
            if (!c.is_object()) {
                bad("a case is a plan object with \"when\"");
            }
            // The braces evaluate from left to right, so when() has already checked that the
            // conditions form an object by the time whenContains() walks them.
            plan.cases.push_back({when(c.value("when", json())), operation(c),
                                  whenContains(c.value("when", json()))});
        }
    }
    if (j.contains("sequence")) {
        if (!j["sequence"].is_array() || j["sequence"].empty()) {
            bad("sequence is a non-empty list of plans");
        }
        // resolve() does not use the reply of a plan that has a sequence, so these fields would be
        // silently ignored if they were accepted.
        for (const char* field : {"returnCode", "debugMessage", "parameters", "parts", "events",
                                  "repeat", "disconnect"}) {
            if (j.contains(field)) {
                bad(std::string("a sequence stands instead of a reply; \"") + field +
                    "\" goes in its plans");
            }
        }
        for (const auto& step : j["sequence"]) {
            plan.sequence.push_back(operation(step));
        }
    }
    // With a sequence this yields just the defaults, since its fields were refused above.
    plan.reply = reply(j);
    return plan;
}

// Integers match whatever their width: a scenario's 5 is the request's u8 5.
bool same(const Value& got, const Value& want) {
    // Needed because plainValue() makes a plain 5 an I32, whereas a client may send it in another
    // width.
    if (got.isInteger() && want.isInteger()) {
        return got.asInt64() == want.asInt64();
    }
    return got == want;
}

// All conditions of both kinds must hold, and a parameter missing from the request fails its
// condition.
bool matches(const PlanCase& c, const net::ParameterTable& request) {
    return std::all_of(c.when.begin(), c.when.end(),
                       [&](const auto& w) {
                           const auto* v = request.find(w.first);
                           return v != nullptr && same(*v, w.second);
                       }) &&
           std::all_of(c.contains.begin(), c.contains.end(), [&](const auto& w) {
               const auto text = request.text(w.first);
               return text && text->find(w.second) != std::string::npos;
           });
}

// Follows cases and sequences down to one reply. The pointer leads into the plans themselves, so
// it is valid only as long as they are.
const ReplyPlan* resolve(OperationPlan& plan, const net::ParameterTable& request) {
    // The first match in list order wins, so narrower cases belong ahead of wider ones. A match
    // leaves this plan's sequence where it was.
    for (auto& c : plan.cases) {
        if (matches(c, request)) {
            return resolve(c.plan, request);
        }
    }
    if (plan.sequence.empty()) {
        return &plan.reply;
    }
    auto& step = plan.sequence[plan.next];
    // Stops at the last step: with three steps the requests get steps 0, 1, 2, 2 and so on. The
    // position belongs to the plan, so all clients move the same sequence forward.
    plan.next = std::min(plan.next + 1, plan.sequence.size() - 1);
    return resolve(step, request);
}

}  // namespace

net::ParameterTable build(const ParameterSpecs& specs, const net::ParameterTable& request) {
    net::ParameterTable out;
    for (const auto& [k, spec] : specs) {
        // A parameter whose function gives nothing is omitted, not sent as null.
        if (auto v = spec(request)) {
            out.set(k, std::move(*v));
        }
    }
    return out;
}

struct Scenario::Plans {
    std::string application;
    std::vector<EventPlan> onConnect;
    std::optional<std::uint8_t> session;
    std::map<std::uint8_t, OperationPlan> operations;
    // Answers the operations that have no entry of their own; without it they get no reply.
    std::optional<OperationPlan> otherwise;
};

Scenario::Scenario() : plans_(std::make_unique<Plans>()) {}
Scenario::Scenario(Scenario&&) noexcept = default;
Scenario& Scenario::operator=(Scenario&&) noexcept = default;
Scenario::~Scenario() = default;

const std::string& Scenario::application() const {
    return plans_->application;
}
const std::vector<EventPlan>& Scenario::onConnect() const {
    return plans_->onConnect;
}
const std::optional<std::uint8_t>& Scenario::session() const {
    return plans_->session;
}

std::optional<Scenario> Scenario::parse(std::string_view text, std::string& error) {
    try {
        // The depth is checked while the text is being read, so a document nested too deeply is
        // refused before it is fully built. Returning true keeps the element.
        auto j = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxNesting) {
                bad("a scenario nests at most " + std::to_string(kMaxNesting) + " levels deep");
            }
            return true;
        });
        if (!j.is_object()) {
            bad("a scenario is a JSON object");
        }
        Scenario s;
        auto& p = *s.plans_;
        // The members are optional, but one of the wrong type throws and ends up as the error
        // text.
        p.application = j.value("application", std::string());
        p.onConnect = events(j.value("onConnect", json()));
        if (j.contains("session")) {
            p.session = integer<std::uint8_t>(j["session"], "session");
        }
        if (j.contains("operations")) {
            for (auto it = j["operations"].begin(); it != j["operations"].end(); ++it) {
                p.operations[key(it.key())] = operation(it.value());
            }
        }
        if (j.contains("otherwise")) {
            p.otherwise = operation(j["otherwise"]);
        }
        return s;
    } catch (const BadScenario& e) {
        error = e.what;
    } catch (const std::exception& e) {
        // Errors of the JSON library arrive here, such as broken syntax or a member of the wrong
        // type.
        error = e.what();
    }
    return std::nullopt;
}

std::optional<Scenario> Scenario::load(const std::string& path, std::string& error) {
    // Read whole into one text of the file's size: the document is built beside it.
    std::error_code failed;
    // This overload reports failure through `failed` instead of throwing, so a missing file ends
    // in the error below.
    const auto size = std::filesystem::file_size(path, failed);
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (!failed && in) {
        text.resize(static_cast<std::size_t>(size));
        // If the file has become shorter since its size was taken, the read falls short and `in`
        // turns false. An empty file passes this point and is refused by parse() as invalid JSON.
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
    }
    if (failed || !in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return parse(text, error);
}

// An empty request cannot match a case, so this gives the next plan of the sequence or the plain
// reply. It too moves the sequence forward.
const ReplyPlan* Scenario::replyFor(std::uint8_t code) {
    return replyFor(code, {});
}

const ReplyPlan* Scenario::replyFor(std::uint8_t code, const net::ParameterTable& request) {
    auto it = plans_->operations.find(code);
    // An operation with its own entry does not fall back to `otherwise`, even when none of its
    // cases match; its own sequence or reply answers instead.
    if (it != plans_->operations.end()) {
        return resolve(it->second, request);
    }
    return plans_->otherwise ? resolve(*plans_->otherwise, request) : nullptr;
}

}  // namespace quorva::devserver
