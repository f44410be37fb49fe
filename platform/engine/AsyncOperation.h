#pragma once

namespace quorva::engine {

// Something that finishes later (a download, a decode); a routine can wait
// until it is done with waitFor().
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

}  // namespace quorva::engine
