// Reads arbitrary bytes with the mapper and compares with the library's own
// parser: both accept or both refuse, and what they accept has the same
// value. Deliberate differences: the mapper refuses nesting deeper than 256
// levels, and a NUL byte, where the library takes it for the end of the
// text. Typed reads must never crash, must fault on syntax only
// where the library does, and must read back what they write.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/json/Loose.h"

namespace quorva::json {
namespace {

enum class Mode : std::uint8_t { Off = 0, On = 1 };

struct Part {
    Text name;
    std::int32_t size = 0;
};

struct Probe {
    Text text;
    Text other = std::string("default");
    std::int32_t i32 = 0;
    std::uint8_t u8 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f32 = 0;
    double f64 = 0;
    bool flag = false;
    Mode mode{};
    List<std::string> tags;
    std::optional<Part> part;
    List<Part> parts;
    std::vector<std::vector<std::int32_t>> grid;
    std::optional<DateTime> at;
    Loose any;
};

QUORVA_JSON(Part, name, size)
QUORVA_JSON(Probe, text, other, i32, u8, u32, i64, u64, f32, f64, flag, mode, tags, part, parts,
            grid, at, any)

[[noreturn]] void mismatch(const char* what, std::string_view input, const std::string& detail) {
    std::fprintf(stderr, "%s\ninput: %.*s\ndetail: %s\n", what, static_cast<int>(input.size()),
                 input.data(), detail.c_str());
    std::abort();
}

}  // namespace
}  // namespace quorva::json

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorva::json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string error;
    const auto loose = decode<Loose>(text, &error);
    if (text.find('\0') != std::string_view::npos) {
        if (loose) {
            mismatch("accepted a NUL byte", text, loose->dump());
        }
        return 0;
    }
    const Loose reference = Loose::parse(text.begin(), text.end(), nullptr, false);
    const bool accepted = !reference.is_discarded();
    if (!loose) {
        if (accepted && error.find("nested deeper than 256 levels") == std::string::npos) {
            mismatch("refused what the library accepts", text, error);
        }
    } else if (!accepted) {
        mismatch("accepted what the library refuses", text, loose->dump());
    } else if (loose->dump() != reference.dump()) {
        mismatch("read a different value", text, loose->dump() + " vs " + reference.dump());
    }

    const auto probe = decode<Probe>(text, &error);
    if (!probe) {
        if (accepted && error.starts_with("invalid JSON")) {
            mismatch("typed read gave a syntax fault the library does not", text, error);
        }
        return 0;
    }
    const std::string written = write(*probe);
    const auto again = decode<Probe>(written, &error);
    if (!again) {
        mismatch("could not read back what was written", text, written + ": " + error);
    }
    if (write(*again) != written) {
        mismatch("read back something else", text, written + " vs " + write(*again));
    }
    return 0;
}
