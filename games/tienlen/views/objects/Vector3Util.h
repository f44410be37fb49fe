#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"

namespace quorva::games::tienlen {

// Position comparison: x and y agree after scaling by `acceptable` and
// cutting toward zero; z is ignored.
struct Vector3Util {
    static bool Compare(engine::Vector3 a, engine::Vector3 b, int acceptable) {
        const auto cut = [acceptable](float v) {
            return static_cast<std::int32_t>(v * static_cast<float>(acceptable));
        };
        return cut(a.x) == cut(b.x) && cut(a.y) == cut(b.y);
    }
    static bool Compare(engine::Vector3 a, engine::Vector3 b) { return Compare(a, b, 10); }
};

}  // namespace quorva::games::tienlen
