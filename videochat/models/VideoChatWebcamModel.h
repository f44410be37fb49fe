#pragma once

#include <cstdint>

#include "platform/json/Json.h"
#include "platform/videocall/CallConfig.h"

namespace quorva::videochat {

// Kept for the stage call's later use and bound nowhere: a media
// configuration made empty, and a microphone setter that does nothing.
class IVideoChatWebcamModel {
  public:
    virtual ~IVideoChatWebcamModel() = default;
    virtual videocall::MediaConfig& config() = 0;
    virtual void SetMicValue(float value) = 0;
};

class VideoChatWebcamModel : public IVideoChatWebcamModel {
  public:
    videocall::MediaConfig& config() override { return config_; }
    void SetMicValue(float) override {}

  private:
    videocall::MediaConfig config_;
};

// Data items the server's design names and nothing reads.
struct MCUserItem {
    json::Text UserName;
    json::Text UserKey;
};

struct WebcamConfigItem {
    json::Text UserName;
    json::Text UserKey;
    std::int32_t LimitCount = 0;
    std::int64_t Credit = 0;
};

}  // namespace quorva::videochat
