/*
 * Keeps a binary heap in a flat array: the children of index i sit at 2i + 1 and 2i + 2, and
 * LastIndex marks the last slot in use, -1 when empty. Push appends an item and swaps it upward,
 * while Pop takes the root, moves the last item into its place and lets it sink. Items of equal
 * priority come out in no promised order, so a caller that needs one must build a tie-breaker into
 * the priority.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorva::common {

// A min-heap of fixed capacity: the item of the smallest priority is on top.
// `Compare(a, b)` is negative when a comes before b. The array is allocated
// once; the heap never grows.
template <typename TPriority, typename TItem>
class Heap {
  public:
    using Comparer = std::function<int(const TPriority&, const TPriority&)>;

    struct HeapItem {
        TPriority Priority{};
        TItem Item{};
    };

    // A zero or negative maxSize gives a heap that refuses every Push. The slots are created up
    // front, so both types must be default constructible.
    Heap(int maxSize, Comparer comparer, TItem defaultValue)
        : Collection(static_cast<std::size_t>(maxSize > 0 ? maxSize : 0)),
          comparer_(std::move(comparer)),
          DefaultValue(std::move(defaultValue)) {}

    int MaxSize() const { return static_cast<int>(Collection.size()); }
    bool empty() const { return LastIndex < 0; }
    int size() const { return LastIndex + 1; }

    // False, leaving the heap unchanged, when it is full.
    [[nodiscard]] bool Push(TPriority priority, TItem item) {
        if (LastIndex >= MaxSize() - 1) {
            return false;
        }
        ++LastIndex;
        Collection[static_cast<std::size_t>(LastIndex)] = {std::move(priority), std::move(item)};
        int i = LastIndex;
        // Only a strictly smaller item climbs. Pushing 3 onto [5, 8] puts it at index 2; its
        // parent 0 holds 5, so they swap to [3, 8, 5], and the parent index of -1 ends the loop.
        for (int parent = GetParentIndex(i); parent >= 0 && compare(i, parent) < 0;
             parent = GetParentIndex(i)) {
            Exchange(i, parent);
            i = parent;
        }
        return true;
    }

    std::string FullMessage() const {
        return "Heap reached its maximum capacity " + std::to_string(MaxSize());
    }

    // The reference and the pointer below stay meaningful only until the next Push or Pop, which
    // may move another item into the slot.
    const TItem& Peek() const { return empty() ? DefaultValue : Collection[0].Item; }
    const TPriority* PeekPriority() const { return empty() ? nullptr : &Collection[0].Priority; }

    TItem Pop() {
        if (empty()) {
            return DefaultValue;
        }
        TItem top = std::move(Collection[0].Item);
        // LastIndex drops first, so the old last item is now at LastIndex + 1. When the popped
        // item was the only one, nothing is left to move.
        --LastIndex;
        if (LastIndex >= 0) {
            Collection[0] = std::move(Collection[static_cast<std::size_t>(LastIndex + 1)]);
            Heapify(0);
        }
        return top;
    }

    // The guard is needed because (0 - 1) / 2 truncates to 0, which would make the root its own
    // parent.
    static int GetParentIndex(int i) { return i < 1 ? -1 : (i - 1) / 2; }
    int GetLeftChildIndex(int i) const { return 2 * i + 1 > LastIndex ? -1 : 2 * i + 1; }
    int GetRigtChildIndex(int i) const { return 2 * i + 2 > LastIndex ? -1 : 2 * i + 2; }

  private:
    int compare(int a, int b) const {
        return comparer_(Collection[static_cast<std::size_t>(a)].Priority,
                         Collection[static_cast<std::size_t>(b)].Priority);
    }

    void Exchange(int a, int b) {
        std::swap(Collection[static_cast<std::size_t>(a)], Collection[static_cast<std::size_t>(b)]);
    }

    void Heapify(int i) {
        while (true) {
            int left = GetLeftChildIndex(i);
            if (left < 0) {
                return;
            }
            int right = GetRigtChildIndex(i);
            // The smaller child has to rise; lifting the larger one would place it above a sibling
            // that comes before it.
            int smaller = (right >= 0 && compare(right, left) < 0) ? right : left;
            if (compare(smaller, i) >= 0) {
                return;
            }
            Exchange(smaller, i);
            i = smaller;
        }
    }

    std::vector<HeapItem> Collection;
    Comparer comparer_;
    TItem DefaultValue;
    int LastIndex = -1;
};

}  // namespace quorva::common
