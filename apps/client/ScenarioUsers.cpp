/*
 * Collects user keys by running the file through a streaming JSON reader whose handler remembers
 * one thing between events: whether the last member name was the wanted one. Nesting depth plays
 * no part, and the set folds repeated keys into one.
 */
#include "apps/client/ScenarioUsers.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace quorva::client {
namespace {

using nlohmann::json;

// Keeps the texts that come right after a "UserKey" member name; everything else passes.
class UserKeys final : public nlohmann::json_sax<json> {
  public:
    explicit UserKeys(std::set<std::string>& keys) : keys_(keys) {}

    bool null() override { return other(); }
    bool boolean(bool) override { return other(); }
    bool number_integer(number_integer_t) override { return other(); }
    bool number_unsigned(number_unsigned_t) override { return other(); }
    bool number_float(number_float_t, const string_t&) override { return other(); }
    bool string(string_t& value) override {
        if (named_) {
            keys_.insert(value);
        }
        return other();
    }
    bool binary(binary_t&) override { return other(); }
    bool start_object(std::size_t) override { return other(); }
    bool key(string_t& name) override {
        named_ = name == "UserKey";
        return true;
    }
    bool end_object() override { return other(); }
    bool start_array(std::size_t) override { return other(); }
    bool end_array() override { return other(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // Runs for each value and bracket, so in "UserKey": ["a"] the opening bracket clears the flag
    // and "a" is not kept.
    bool other() {
        named_ = false;
        return true;
    }

    std::set<std::string>& keys_;
    bool named_ = false;
};

}  // namespace

std::set<std::string> scenarioUsers(const std::string& file) {
    std::set<std::string> keys;
    UserKeys reader(keys);
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in || !json::sax_parse(in, &reader)) {
            // Keys read before a syntax error are already in the set; dropping them makes the
            // result all or nothing.
            keys.clear();
        }
    } catch (const std::exception&) {
        keys.clear();  // the stream failed under the reader (a folder)
    }
    return keys;
}

}  // namespace quorva::client
