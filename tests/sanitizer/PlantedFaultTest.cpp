// Each case plants one fault the sanitizer build exists to catch and expects
// its report. Values pass through volatiles so the optimiser cannot fold a
// fault away, as it cannot in real code whose inputs arrive at run time.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Nothing here writes it, so it stays 0, yet the compiler has to load it each time and cannot
// assume that.
volatile int gIndex = 0;
// Storing a result in a volatile is a visible effect, so the faulty read that feeds it cannot be
// dropped as unused.
volatile int gSink = 0;
int gGlobal[4];

int at(int offset) {
    return gIndex + offset;
}

void heapOverflow() {
    auto* p = new int[4];
    // Valid indexes are 0 to 3, so index 4 reads the first int after the block.
    gSink = p[at(4)];
    delete[] p;
}

void heapUseAfterFree() {
    auto* p = new int[4];
    delete[] p;
    gSink = p[at(0)];
}

void doubleFree() {
    // The pointer itself is volatile, so it is loaded again for each free and the compiler cannot
    // match the calls up and remove them.
    int* volatile p = static_cast<int*>(std::malloc(sizeof(int)));
    std::free(p);
    std::free(p);
}

void stackOverflow() {
    int local[4] = {1, 2, 3, 4};
    // Indexing through a pointer hides the array's bound from the index check, which leaves the
    // report to AddressSanitizer. fixedArrayIndex does the opposite and indexes the array itself.
    const int* p = local;
    gSink = p[at(4)];
}

void stackUseAfterScope() {
    volatile int* p = nullptr;
    {
        int inner = 7;
        // The address outlives the inner block, so the read after it touches a variable whose
        // lifetime has ended.
        p = &inner;
    }
    gSink = *p;
}

void globalOverflow() {
    const int* p = gGlobal;
    gSink = p[at(4)];
}

char* volatile gHeld = nullptr;

// Kept out of line so that the block's address stays in a frame that is gone when the leak check
// runs. A leftover copy of the pointer would make the block count as reachable.
[[gnu::noinline]] void dropBlock() {
    gHeld = new char[64];
    std::memset(gHeld, 1, 64);
    gHeld = nullptr;
}

void leak() {
    dropBlock();
    // Checks now instead of at exit and ends the process if it finds a leak, which gives the death
    // test its death.
    __lsan_do_leak_check();
}

void signedOverflow() {
    volatile int big = INT_MAX;
    gSink = big + at(1);
}

void shiftTooFar() {
    volatile int by = 40;
    // An int of 32 bits can be shifted by 31 at most, and the expected report quotes the 40.
    gSink = 1 << by;
}

struct Node {
    int value;
};

void nullMember() {
    Node* volatile node = nullptr;
    gSink = node->value;
}

void fixedArrayIndex() {
    int table[4] = {};
    gSink = table[at(5)];
}

// The virtual destructor makes the type polymorphic, so the cast check can see at run time that
// the object is an Other and not a Derived.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    int extra = 0;
};
struct Other : Base {};

void wrongDowncast() {
    std::unique_ptr<Base> base = std::make_unique<Other>();
    Base* volatile p = base.get();
    gSink = static_cast<Derived*>(p)->extra;
}

struct Fault {
    const char* name;
    void (*plant)();
    const char* report;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The report is a pattern searched for in the dying process's error output.
const Fault kFaults[] = {
    {"HeapOverflow", heapOverflow, "AddressSanitizer: heap-buffer-overflow"},
    {"HeapUseAfterFree", heapUseAfterFree, "AddressSanitizer: heap-use-after-free"},
    {"DoubleFree", doubleFree, "AddressSanitizer: attempting double-free"},
    {"StackOverflow", stackOverflow, "AddressSanitizer: stack-buffer-overflow"},
    {"StackUseAfterScope", stackUseAfterScope, "AddressSanitizer: stack-use-after-scope"},
    {"GlobalOverflow", globalOverflow, "AddressSanitizer: global-buffer-overflow"},
    {"Leak", leak, "LeakSanitizer: detected memory leaks"},
    {"SignedOverflow", signedOverflow, "signed integer overflow"},
    {"ShiftTooFar", shiftTooFar, "shift exponent 40 is too large"},
    {"NullMember", nullMember, "member access within null pointer"},
    {"FixedArrayIndex", fixedArrayIndex, "index 5 out of bounds"},
    {"WrongDowncast", wrongDowncast, "downcast of address"},
};

class PlantedFault : public testing::TestWithParam<Fault> {};

TEST_P(PlantedFault, IsReported) {
    // This style starts the test program anew for the dying child instead of only forking it, so
    // each fault is planted in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Fault& fault = GetParam();
    EXPECT_DEATH(fault.plant(), fault.report);
}

INSTANTIATE_TEST_SUITE_P(Sanitizers, PlantedFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
