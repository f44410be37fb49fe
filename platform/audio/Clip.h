#pragma once

#include <string>

namespace quorva::audio {

// A decoded sound, made by an AudioDevice from the bytes of a pack entry.
class Clip {
  public:
    explicit Clip(std::string name) : name_(std::move(name)) {}
    virtual ~Clip() = default;
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

}  // namespace quorva::audio
