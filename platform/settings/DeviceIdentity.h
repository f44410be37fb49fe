#pragma once

#include <string>
#include <utility>

namespace quorva::settings {

// The platform's identifier of the device, or kNoDeviceIdentifier when the
// platform offers none.
class IDeviceIdentity {
  public:
    static constexpr const char* kNoDeviceIdentifier = "n/a";

    virtual ~IDeviceIdentity() = default;
    virtual std::string deviceUniqueIdentifier() const = 0;
};

// A desktop offers no identifier an application may use as a credential.
class DesktopDeviceIdentity final : public IDeviceIdentity {
  public:
    std::string deviceUniqueIdentifier() const override { return kNoDeviceIdentifier; }
};

// The double: a fixed answer.
class FixedDeviceIdentity final : public IDeviceIdentity {
  public:
    explicit FixedDeviceIdentity(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string deviceUniqueIdentifier() const override { return identifier_; }

  private:
    std::string identifier_;
};

}  // namespace quorva::settings
