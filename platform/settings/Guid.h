#pragma once

#include <string>

namespace quorva::settings {

// A random (version 4) GUID from the cryptographic random source, as 32
// lower-case hexadecimal digits in groups of 8-4-4-4-12 joined by hyphens.
std::string newRandomGuid();

}  // namespace quorva::settings
