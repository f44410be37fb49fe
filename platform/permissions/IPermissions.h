#pragma once

#include <functional>
#include <string>

namespace quorva::permissions {

// The platform's runtime permissions, by name ("android.permission.CAMERA").
// `done` runs once, on the main thread, with whether the permission is now
// granted; it may run before request() returns.
class IPermissions {
  public:
    virtual ~IPermissions() = default;
    virtual bool isGranted(const std::string& name) const = 0;
    virtual void request(const std::string& name, std::function<void(bool granted)> done) = 0;
};

// Desktop and browser builds: nothing needs asking, everything is granted.
class DesktopPermissions final : public IPermissions {
  public:
    bool isGranted(const std::string&) const override { return true; }
    void request(const std::string&, std::function<void(bool)> done) override {
        if (done) {
            done(true);
        }
    }
};

}  // namespace quorva::permissions
