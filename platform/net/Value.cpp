/*
 * Holds the tagged values of the protocol and the byte-keyed tables that carry them. A value's tag
 * is the index of its variant alternative, so ValueType and the variant must list their kinds in
 * the same order. Tables stay sorted by key with each key once; lookups, inserts and erases all go
 * through lowerBound() and depend on that order.
 */
#include "platform/net/Value.h"

#include <algorithm>
#include <charconv>

namespace quorva::net {

Value::Value(ParameterTable v) : v_(std::make_shared<const ParameterTable>(std::move(v))) {}

// A null pointer gives a Null value instead of an empty Table, because operator== dereferences the
// table.
Value::Value(std::shared_ptr<const ParameterTable> v) {
    if (v) {
        v_ = std::move(v);
    }
}

bool Value::isInteger() const {
    switch (type()) {
        case ValueType::U8:
        case ValueType::I16:
        case ValueType::I32:
        case ValueType::I64:
            return true;
        default:
            return false;
    }
}

const ParameterTable* Value::table() const {
    auto p = std::get_if<std::shared_ptr<const ParameterTable>>(&v_);
    return p ? p->get() : nullptr;
}

std::optional<std::int64_t> Value::asInt64() const {
    switch (type()) {
        case ValueType::U8:
            return *get<std::uint8_t>();
        case ValueType::I16:
            return *get<std::int16_t>();
        case ValueType::I32:
            return *get<std::int32_t>();
        case ValueType::I64:
            return *get<std::int64_t>();
        default:
            return std::nullopt;
    }
}

namespace {
// A template so that a float is not widened first: 0.1f gives "0.1", while the same number as a
// double would give "0.10000000149011612".
template <class F>
std::string shortest(F f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}
}  // namespace

std::optional<std::string> Value::toText() const {
    if (auto s = get<std::string>()) {
        return *s;
    }
    // Bool is no integer tag, so true falls through to "True" and does not become "1".
    if (auto i = asInt64()) {
        return std::to_string(*i);
    }
    if (auto b = get<bool>()) {
        return *b ? "True" : "False";
    }
    if (auto f = get<float>()) {
        return shortest(*f);
    }
    if (auto d = get<double>()) {
        return shortest(*d);
    }
    return std::nullopt;
}

// Tags must match first, so a U8 1 and an I32 1 differ. Tables are compared by content, since
// comparing the variants would compare the shared pointers' addresses.
bool operator==(const Value& a, const Value& b) {
    if (a.type() != b.type()) {
        return false;
    }
    if (a.type() == ValueType::Table) {
        return *a.table() == *b.table();
    }
    return a.v_ == b.v_;
}

ParameterTable::ParameterTable(std::initializer_list<value_type> init) : entries_(init) {
    // The stable sort keeps equal keys in the order given, and unique keeps the first of each run:
    // keys 5, 2, 5 become 2, 5, with the value of the first 5.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const value_type& a, const value_type& b) { return a.first < b.first; });
    auto last =
        std::unique(entries_.begin(), entries_.end(),
                    [](const value_type& a, const value_type& b) { return a.first == b.first; });
    entries_.erase(last, entries_.end());
}

// Gives the first entry whose key is not below the one asked for, or the end: also the place where
// a missing key must be inserted.
ParameterTable::Entries::iterator ParameterTable::lowerBound(std::uint8_t key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const value_type& e, std::uint8_t k) { return e.first < k; });
}

const Value* ParameterTable::find(std::uint8_t key) const {
    return const_cast<ParameterTable*>(this)->find(key);
}

Value* ParameterTable::find(std::uint8_t key) {
    auto it = lowerBound(key);
    return it != entries_.end() && it->first == key ? &it->second : nullptr;
}

void ParameterTable::set(std::uint8_t key, Value value) {
    auto it = lowerBound(key);
    if (it != entries_.end() && it->first == key) {
        it->second = std::move(value);
    } else {
        entries_.emplace(it, key, std::move(value));
    }
}

bool ParameterTable::erase(std::uint8_t key) {
    auto it = lowerBound(key);
    if (it == entries_.end() || it->first != key) {
        return false;
    }
    entries_.erase(it);
    return true;
}

std::optional<std::string> ParameterTable::text(std::uint8_t key) const {
    auto v = find(key);
    return v ? v->toText() : std::nullopt;
}

}  // namespace quorva::net
