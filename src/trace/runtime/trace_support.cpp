// Linked into a traced program: unbuffered standard streams and a table of the blocks operator new hands out.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
struct kemo_block {
    void* p;
    unsigned long n;
    unsigned long freed;
    void* caller;
};
enum { kemo_heap_max = 4096 };
kemo_block kemo_heap[kemo_heap_max];
unsigned long kemo_heap_count;
}

namespace {
__attribute__((constructor(101))) void Unbuffer()
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
}

void* Take(std::size_t n, void* caller)
{
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    std::memset(p, 0xFE, n);
    if (kemo_heap_count < kemo_heap_max) kemo_heap[kemo_heap_count++] = {p, n, 0, caller};
    return p;
}

// A freed block keeps its memory while the table has room, so a later block never takes its address and a
// pointer left to it still points at the freed block.
void Give(void* p)
{
    if (!p) return;
    for (unsigned long i = kemo_heap_count; i-- > 0;)
        if (kemo_heap[i].p == p && !kemo_heap[i].freed) {
            kemo_heap[i].freed = 1;
            if (kemo_heap_count >= kemo_heap_max) std::free(p);
            return;
        }
    std::free(p);
}
}

void* operator new(std::size_t n) { return Take(n, __builtin_return_address(0)); }
void* operator new[](std::size_t n) { return Take(n, __builtin_return_address(0)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try { return Take(n, __builtin_return_address(0)); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    try { return Take(n, __builtin_return_address(0)); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
