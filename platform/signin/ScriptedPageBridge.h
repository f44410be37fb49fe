#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/signin/IPageBridge.h"

namespace quorva::signin {

// Test double of the hosting page: records the calls; a function given an answer replies with
// it to the object its call's first argument names, when the test calls deliver().
class ScriptedPageBridge final : public IPageBridge {
  public:
    struct Call {
        std::string function;
        std::vector<std::string> args;
    };
    struct Answer {
        std::string method;
        std::string text;
    };

    void call(const std::string& function, const std::vector<std::string>& args) override;
    void receive(const std::string& objectName, Receiver receiver) override;

    // Hands every answer due so far to its object's receiver; answers to unknown objects drop.
    void deliver();

    std::vector<Call> calls;
    std::map<std::string, Answer> answers;  // by page function

  private:
    std::map<std::string, Receiver> receivers_;
    std::vector<std::pair<std::string, Answer>> due_;
};

}  // namespace quorva::signin
