/*
 * Queues the scripted answer to a call and passes it on only in deliver(), so no reply arrives
 * inside call().
 */
#include "platform/signin/ScriptedPageBridge.h"

namespace quorva::signin {

void ScriptedPageBridge::call(const std::string& function, const std::vector<std::string>& args) {
    calls.push_back({function, args});
    const auto it = answers.find(function);
    if (it != answers.end() && !args.empty()) {
        due_.emplace_back(args.front(), it->second);
    }
}

void ScriptedPageBridge::receive(const std::string& objectName, Receiver receiver) {
    if (receiver) {
        receivers_[objectName] = std::move(receiver);
    } else {
        receivers_.erase(objectName);
    }
}

void ScriptedPageBridge::deliver() {
    // The queue is emptied first, so calls made by a receiver wait for the next deliver().
    auto due = std::move(due_);
    due_.clear();
    for (const auto& [object, answer] : due) {
        const auto it = receivers_.find(object);
        if (it != receivers_.end()) {
            // Copied because the receiver may replace or remove its own registration while it
            // runs.
            const Receiver receiver = it->second;
            receiver(answer.method, answer.text);
        }
    }
}

}  // namespace quorva::signin
