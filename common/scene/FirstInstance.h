#pragma once

#include <algorithm>
#include <vector>

namespace quorva::common {

// Live instances of a class in creation order, for class-wide `Api` look-ups:
// the first live one answers; when it goes, the next live one takes over, so
// no look-up ever returns a destroyed instance.
template <typename T>
class FirstInstance {
  public:
    static void enter(T* instance) {
        auto& live = instances();
        if (std::find(live.begin(), live.end(), instance) == live.end()) {
            live.push_back(instance);
        }
    }
    static void leave(T* instance) {
        auto& live = instances();
        live.erase(std::remove(live.begin(), live.end(), instance), live.end());
    }
    static T* first() { return instances().empty() ? nullptr : instances().front(); }
    static T* last() { return instances().empty() ? nullptr : instances().back(); }

  private:
    static std::vector<T*>& instances() {
        static std::vector<T*> live;
        return live;
    }
};

}  // namespace quorva::common
