/*
 * Answers permission requests from a script after a delay: request() queues each one with its due
 * time, and update() settles those that are due and remembers the result for isGranted().
 */
#include "platform/permissions/ScriptedPermissions.h"

namespace quorva::permissions {

bool ScriptedPermissions::isGranted(const std::string& name) const {
    const auto it = granted_.find(name);
    return it != granted_.end() && it->second;
}

void ScriptedPermissions::request(const std::string& name, std::function<void(bool)> done) {
    requests_.push_back(name);
    pending_.push_back({name, clock_.realtimeSinceStartup() + delay_, std::move(done)});
}

void ScriptedPermissions::update() {
    const double now = clock_.realtimeSinceStartup();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& pending) {
        if (pending.due > now) {
            return false;
        }
        due.push_back(std::move(pending));
        return true;
    });
    // Runs after the due entries have left pending_, so a callback may call request() again; that
    // request waits for a later update(). A name already granted stays granted even if its script
    // says no.
    for (Pending& pending : due) {
        const auto answer = answers_.find(pending.name);
        const bool granted =
            isGranted(pending.name) || (answer != answers_.end() && answer->second);
        granted_[pending.name] = granted;
        if (pending.done) {
            pending.done(granted);
        }
    }
}

}  // namespace quorva::permissions
