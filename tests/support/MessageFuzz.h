#pragma once

// The body of a fuzz target over message objects: the first byte picks the
// object, the rest is its JSON text, read as a server's message carries it
// (protocol::readJson from a parameter, so the objects' own checks apply).
// Nothing may crash; a refusal says why; what is accepted writes a text that
// reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"

namespace quorva::testing {

template <class T>
void readsBack(std::string_view text) {
    const net::ParameterTable table{{1, net::Value(std::string(text))}};
    std::string error;
    const auto value = protocol::readJson<T>(table, 1, &error);
    if (!value) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return;
    }
    const std::string once = json::write(*value);
    const net::ParameterTable again{{1, net::Value(once)}};
    const auto reread = protocol::readJson<T>(again, 1, &error);
    if (!reread || json::write(*reread) != once) {
        std::fprintf(stderr, "no round trip: %s\n", once.c_str());
        std::abort();
    }
}

template <class... T>
int fuzzMessages(const std::uint8_t* data, std::size_t size) {
    using Read = void (*)(std::string_view);
    static constexpr Read kReads[] = {readsBack<T>...};
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    kReads[data[0] % sizeof...(T)](text);
    return 0;
}

}  // namespace quorva::testing
