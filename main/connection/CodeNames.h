#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorva::main {

// Names of operation and event codes for log lines, from the table that
// belongs to a message's sub-code (the server kind). The main and module
// servers' operations are known here; a game registers its own tables.
// A sub-code without a table, or a number that is no member, gives "".
class CodeNames {
  public:
    using Lookup = std::string_view (*)(std::uint8_t code);

    static std::string_view operation(std::uint8_t code, std::optional<std::int32_t> subCode);
    static std::string_view event(std::uint8_t code, std::optional<std::int32_t> subCode);

    static void setOperationTable(std::int32_t subCode, Lookup lookup);
    static void setEventTable(std::int32_t subCode, Lookup lookup);
};

}  // namespace quorva::main
