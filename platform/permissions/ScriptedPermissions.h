#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/IClock.h"
#include "platform/permissions/IPermissions.h"

namespace quorva::permissions {

// Stands in for the phone's permission prompt: each name is granted from the
// start, or answered as scripted a fixed delay after it is requested (the
// user taking time to tap). Names without a script are refused. update(),
// once a frame, delivers the answers that are due.
class ScriptedPermissions final : public IPermissions {
  public:
    ScriptedPermissions(const engine::IClock& clock, double delaySeconds)
        : clock_(clock), delay_(delaySeconds) {}

    void grant(const std::string& name) { granted_[name] = true; }
    void answer(const std::string& name, bool granted) { answers_[name] = granted; }

    bool isGranted(const std::string& name) const override;
    void request(const std::string& name, std::function<void(bool)> done) override;
    void update();

    // Names requested so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }

  private:
    struct Pending {
        std::string name;
        double due = 0;
        std::function<void(bool)> done;
    };
    const engine::IClock& clock_;
    double delay_;
    std::map<std::string, bool> granted_;
    std::map<std::string, bool> answers_;
    std::vector<Pending> pending_;
    std::vector<std::string> requests_;
};

}  // namespace quorva::permissions
