/*
 * Finds readable names for operation and event codes, for use in log lines. Two tables, one for
 * operations and one for events, map a sub-code to a lookup function; the setters add to them and
 * the getters ask the function found there.
 */
#include "main/connection/CodeNames.h"

#include <map>

#include "protocol/shared/ServerCodes.h"

namespace quorva::main {
namespace {

using protocol::ServerTypeCode;

std::string_view clientOperation(std::uint8_t code) {
    return protocol::codeName(static_cast<protocol::ClientOperationCode>(code));
}

constexpr std::int32_t kind(ServerTypeCode code) {
    return static_cast<std::int32_t>(code);
}

// The table lives inside the function so that it is built on first use, which lets static
// initialisers elsewhere register lookups at any time.
std::map<std::int32_t, CodeNames::Lookup>& operationTables() {
    static std::map<std::int32_t, CodeNames::Lookup> tables{
        {kind(ServerTypeCode::Bank), clientOperation}};
    return tables;
}

std::map<std::int32_t, CodeNames::Lookup>& eventTables() {
    static std::map<std::int32_t, CodeNames::Lookup> tables;
    return tables;
}

std::string_view find(const std::map<std::int32_t, CodeNames::Lookup>& tables, std::uint8_t code,
                      std::int32_t subCode) {
    const auto table = tables.find(subCode);
    // A null function may be registered; it counts as no table and gives an empty name.
    return table != tables.end() && table->second != nullptr ? table->second(code)
                                                             : std::string_view{};
}

}  // namespace

// Without a sub-code the client operation names are used, whereas event() has no such fallback and
// returns an empty name.
std::string_view CodeNames::operation(std::uint8_t code, std::optional<std::int32_t> subCode) {
    return subCode ? find(operationTables(), code, *subCode) : clientOperation(code);
}

std::string_view CodeNames::event(std::uint8_t code, std::optional<std::int32_t> subCode) {
    return subCode ? find(eventTables(), code, *subCode) : std::string_view{};
}

// A second call for the same sub-code replaces the first, the preset Bank entry included.
void CodeNames::setOperationTable(std::int32_t subCode, Lookup lookup) {
    operationTables()[subCode] = lookup;
}

void CodeNames::setEventTable(std::int32_t subCode, Lookup lookup) {
    eventTables()[subCode] = lookup;
}

}  // namespace quorva::main
