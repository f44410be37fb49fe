#pragma once

#include <string>

namespace quorva::games::texas {

// The own action buttons: whether check shows, and the check and raise captions.
struct ShowButtonActionData {
    bool isShowBtnCheck = false;
    std::string CheckText;
    std::string RaiseText;
};

}  // namespace quorva::games::texas
