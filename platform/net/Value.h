#pragma once

#include "platform/net/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorva::net {

// Tags of the values a parameter table can carry.
enum class ValueType : std::uint8_t {
    Null,
    Bool,
    U8,
    I16,
    I32,
    I64,
    F32,
    F64,
    Text,
    Bytes,
    Array,
    Table,
};

class Value;
class ParameterTable;
// Lets the decoder build values and tables in place.
struct CodecAccess;
using ValueArray = std::vector<Value>;

// One tagged parameter value. Nested tables are immutable and shared.
class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(std::uint8_t v) : v_(v) {}
    Value(std::int16_t v) : v_(v) {}
    Value(std::int32_t v) : v_(v) {}
    Value(std::int64_t v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(Bytes v) : v_(std::move(v)) {}
    Value(ValueArray v) : v_(std::move(v)) {}
    Value(ParameterTable v);
    Value(std::shared_ptr<const ParameterTable> v);

    ValueType type() const { return static_cast<ValueType>(v_.index()); }
    bool isNull() const { return type() == ValueType::Null; }
    bool isText() const { return type() == ValueType::Text; }
    // True for every integer tag (u8, i16, i32, i64).
    bool isInteger() const;

    // The stored alternative when it has exactly this type, otherwise null.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&v_);
    }
    const ParameterTable* table() const;

    // Any integer tag widened to 64 bits; none for other tags.
    std::optional<std::int64_t> asInt64() const;
    // The value as text whatever its number width: text as it is, integers in
    // decimal, floats in shortest round-trip form, bools as "True"/"False";
    // none for null, bytes, arrays and tables.
    std::optional<std::string> toText() const;

    friend bool operator==(const Value& a, const Value& b);

  private:
    friend struct CodecAccess;
    std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t,
                 float, double, std::string, Bytes, ValueArray,
                 std::shared_ptr<const ParameterTable>>
        v_;
};

// Byte-keyed parameters of an operation request, response or event, kept in
// key order in one flat array (one allocation per table, none per parameter).
// A set or an erase moves the values after it: pointers from find() last until
// the table next changes.
class ParameterTable {
  public:
    using value_type = std::pair<std::uint8_t, Value>;
    using Entries = std::vector<value_type>;
    using const_iterator = Entries::const_iterator;

    ParameterTable() = default;
    // A key given twice keeps its first value.
    ParameterTable(std::initializer_list<value_type> init);

    bool contains(std::uint8_t key) const { return find(key) != nullptr; }
    const Value* find(std::uint8_t key) const;
    Value* find(std::uint8_t key);
    void set(std::uint8_t key, Value value);
    bool erase(std::uint8_t key);
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Text of the value under key whatever its number width; none when absent.
    std::optional<std::string> text(std::uint8_t key) const;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const ParameterTable& a, const ParameterTable& b) {
        return a.entries_ == b.entries_;
    }

  private:
    friend struct CodecAccess;
    Entries::iterator lowerBound(std::uint8_t key);
    Entries entries_;
};

}  // namespace quorva::net
