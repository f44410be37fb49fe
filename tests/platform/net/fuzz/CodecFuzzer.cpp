// Decoder fuzzer: nothing may crash or read out of bounds, and whatever
// decodes must encode back to exactly the same bytes and decode again equal.
// Each input is also decoded over the request the inputs before left behind,
// which must give what a fresh decode gives.
#include "platform/net/Codec.h"
#include "platform/net/Dump.h"

#include <cstdlib>

using namespace quorva::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto message = decode({data, size}, error);
    // Compared through its bytes: NaN is not equal to itself.
    static OperationRequest reused;
    std::string reusedError;
    const bool isRequest = message && std::holds_alternative<OperationRequest>(*message);
    Bytes reusedBytes;
    if (decodeRequest({data, size}, reused, reusedError) != isRequest ||
        (isRequest && (!encode(reused, reusedBytes) || reusedBytes != Bytes(data, data + size)))) {
        std::abort();
    }
    if (!message) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    Bytes again;
    if (!encode(*message, again) || again != Bytes(data, data + size)) {
        std::abort();
    }
    auto second = decode(again, error);
    Bytes third;
    if (!second || !encode(*second, third) || third != again) {
        std::abort();
    }
    if (auto* response = std::get_if<OperationResponse>(&*message)) {
        static_cast<void>(toText(*response));
    } else if (auto* event = std::get_if<EventData>(&*message)) {
        static_cast<void>(toText(*event));
    }
    return 0;
}
