#pragma once

#include "platform/net/Message.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace quorva::net {

// Which values a log dump masks: whole parameters by key, and members of JSON
// texts whose name contains one of the words (compared without case).
struct Redaction {
    std::set<std::uint8_t> secretKeys{65};
    std::vector<std::string> secretWords{
        "pass", "token", "receipt", "credential", "secret", "deviceuniqueidentifier", "roomkey"};
    // Member names that are secret only when they match whole ("Key" of a room;
    // a chat line's "Text" and a friendship's "LastMessage", which are private).
    std::vector<std::string> secretNames{"key", "text", "lastmessage"};

    static const Redaction& standard();
};

// A dump is cut after this many characters (then ends in " ..."); values past
// the cut are not formatted at all.
constexpr std::size_t kMaxDumpChars = 2048;

// One-line texts for the log; secret values read "***".
std::string toText(const ParameterTable& table, const Redaction& redaction = Redaction::standard());
std::string toText(const OperationResponse& response,
                   const Redaction& redaction = Redaction::standard());
std::string toText(const EventData& event, const Redaction& redaction = Redaction::standard());

}  // namespace quorva::net
