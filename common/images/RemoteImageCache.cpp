/*
 * Keeps a hash map from address to entry beside a list of addresses in order of use, with each
 * entry holding its own place in the list. A lookup can thus move or remove its address without
 * searching the list. Both must change together, or an entry would be left with a dangling
 * iterator.
 */
#include "common/images/RemoteImageCache.h"

namespace quorva::common {

RemoteImageCache::SpritePtr RemoteImageCache::find(const std::string& url, Clock::time_point now) {
    auto it = entries_.find(url);
    if (it == entries_.end()) {
        return nullptr;
    }
    // With a delay of 30 seconds, a failure stored at second 0 is served through second 29 and
    // removed by a lookup at second 30.
    if (it->second.failed && now >= it->second.retryAt) {
        order_.erase(it->second.order);
        entries_.erase(it);
        return nullptr;
    }
    // splice relinks the node without copying it, so the iterator stored in the entry stays valid.
    order_.splice(order_.begin(), order_, it->second.order);
    return it->second.sprite;
}

void RemoteImageCache::store(const std::string& url, SpritePtr sprite) {
    put(url, Entry{std::move(sprite), false, {}, {}});
}

void RemoteImageCache::storeFailure(const std::string& url, SpritePtr fallback,
                                    Clock::time_point now) {
    put(url, Entry{std::move(fallback), true, now + options_.retryAfter, {}});
}

void RemoteImageCache::put(const std::string& url, Entry entry) {
    if (options_.capacity == 0) {
        return;
    }
    auto it = entries_.find(url);
    // The old entry goes first, so storing a known address again in a full cache evicts no other.
    if (it != entries_.end()) {
        order_.erase(it->second.order);
        entries_.erase(it);
    }
    while (entries_.size() >= options_.capacity) {
        // The map entry is erased before the list node, because the key passed here lives in that
        // node. With capacity 2 and b used after a, storing c drops a.
        entries_.erase(order_.back());
        order_.pop_back();
    }
    order_.push_front(url);
    entry.order = order_.begin();
    entries_.emplace(url, std::move(entry));
}

void RemoteImageCache::clear() {
    entries_.clear();
    order_.clear();
}

}  // namespace quorva::common
