#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva::common {

class EmailHelper {
  public:
    // The domain (everything after the first '@') is taken in its IDNA ASCII
    // form, then the whole address is matched against the address form.
    // None counts as the empty text. `message` is empty on success.
    static bool ValidateEmail(std::optional<std::string_view> address, std::string& message);
};

}  // namespace quorva::common
