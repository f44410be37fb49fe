#pragma once

#include <cstdint>
#include <string>

namespace quorva::games::dice {

// A labelled option of a drop-down list of the tournament set-up form.
struct OptionItem {
    std::string Label;
    std::int32_t Value = 0;
};

}  // namespace quorva::games::dice
