#pragma once

#include <string>
#include <vector>

namespace quorva::games::tienlen {

// The table's message log, kept for the life of the room. Lines are
// mark-up: whoever adds one escapes what came from outside.
class ITienLenMessageModel {
  public:
    virtual ~ITienLenMessageModel() = default;

    virtual const std::vector<std::string>& MsgList() const = 0;
    virtual void MsgList(std::vector<std::string> list) = 0;
    // Appends, then "UPDATE_MESSAGE".
    virtual void Add(std::string msg) = 0;
};

}  // namespace quorva::games::tienlen
