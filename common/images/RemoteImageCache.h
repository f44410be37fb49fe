#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/Sprite.h"

namespace quorva::common {

// Pictures by address, least recently used first out once full. A failed
// address keeps its fallback picture only until its retry time; after that
// it counts as absent so the next screen fetches it again.
class RemoteImageCache {
  public:
    using Clock = std::chrono::steady_clock;
    using SpritePtr = ui::SpritePtr;

    struct Options {
        std::size_t capacity = 256;
        std::chrono::seconds retryAfter{30};
    };

    RemoteImageCache() : RemoteImageCache(Options{}) {}
    explicit RemoteImageCache(Options options) : options_(options) {}

    // The picture for url, or none (also for a failure whose wait is over).
    SpritePtr find(const std::string& url, Clock::time_point now);
    void store(const std::string& url, SpritePtr sprite);
    void storeFailure(const std::string& url, SpritePtr fallback, Clock::time_point now);

    std::size_t size() const { return entries_.size(); }
    void clear();

  private:
    struct Entry {
        SpritePtr sprite;
        bool failed = false;
        Clock::time_point retryAt{};
        std::list<std::string>::iterator order;
    };
    void put(const std::string& url, Entry entry);

    Options options_;
    // Most recently used first.
    std::list<std::string> order_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace quorva::common
