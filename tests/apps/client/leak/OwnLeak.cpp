// Leaks an allocation of its own, with the client's leak suppressions linked
// in: the leak checker must still fail it.
#include <cstdio>

int* kept = nullptr;

int main() {
    kept = new int[64];
    kept[0] = 1;
    std::printf("%d\n", kept[0]);
    kept = nullptr;
    return 0;
}
