/*
 * Exercises a fixed-capacity heap that keeps a payload beside each priority, takes its order from
 * a comparator and answers with a given value when empty. The tests fill it, drain it by popping
 * and compare the result with a sorted copy, then look at the index arithmetic directly.
 */
#include "common/runtime/Heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quorva::common {
namespace {

using IntHeap = Heap<int, int>;

int compareInts(const int& a, const int& b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

TEST(Heap, PopsInAscendingPriorityAndRefusesWhenFull) {
    Heap<int, std::string> heap(3, compareInts, "none");
    EXPECT_TRUE(heap.Push(30, "c"));
    EXPECT_TRUE(heap.Push(10, "a"));
    EXPECT_TRUE(heap.Push(20, "b"));
    EXPECT_FALSE(heap.Push(5, "d"));
    EXPECT_EQ(heap.FullMessage(), "Heap reached its maximum capacity 3");
    EXPECT_EQ(heap.size(), 3);  // unchanged by the refused push

    EXPECT_EQ(heap.Peek(), "a");
    EXPECT_EQ(heap.Pop(), "a");
    EXPECT_EQ(heap.Pop(), "b");
    EXPECT_EQ(heap.Pop(), "c");
    EXPECT_EQ(heap.Pop(), "none");
    EXPECT_EQ(heap.Peek(), "none");
}

TEST(Heap, SortsAnyOrderOfPushes) {
    const std::vector<std::vector<int>> orders = {
        {5, 3, 8, 1, 9, 2, 7, 4, 6, 0},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {4, 4, 1, 1, 9, 9, 0, 0, 5, 5},
    };
    for (const auto& order : orders) {
        // Capacity equals the ten values in an order, so the asserted pushes just fit. The empty
        // answer -1 is not among the pushed values.
        Heap<int, int> heap(10, compareInts, -1);
        for (int value : order) {
            ASSERT_TRUE(heap.Push(value, value));
        }
        std::vector<int> popped;
        while (!heap.empty()) {
            popped.push_back(heap.Pop());
        }
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(popped, sorted);
    }
}

TEST(Heap, ChildIndexesEndAtTheLastItem) {
    Heap<int, int> heap(8, compareInts, 0);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(heap.Push(i, i));
    }
    EXPECT_EQ(IntHeap::GetParentIndex(0), -1);
    EXPECT_EQ(IntHeap::GetParentIndex(4), 1);
    // Four items make 3 the last index. The left child of 1 is 2 * 1 + 1 = 3 and exists, while the
    // right child would be 4 and gives -1, although the capacity is 8.
    EXPECT_EQ(heap.GetLeftChildIndex(1), 3);
    EXPECT_EQ(heap.GetRigtChildIndex(1), -1);
}

}  // namespace
}  // namespace quorva::common
