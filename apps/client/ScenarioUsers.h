#pragma once

#include <set>
#include <string>

namespace quorva::client {

// Every "UserKey" member's text in a scenario file (the users it plays), read as the
// file streams by without building the document; none when the file does not read
// or is no JSON.
std::set<std::string> scenarioUsers(const std::string& file);

}  // namespace quorva::client
