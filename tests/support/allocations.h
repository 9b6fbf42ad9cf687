// The most heap memory held at once while a piece of code runs, counted by the address sanitizer's hooks,
// from every thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer's own interface
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* block);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace torvela {

class Allocations {
public:
    static constexpr bool areCounted =
#ifdef __SANITIZE_ADDRESS__
        true;
#else
        false;
#endif

    /// The most bytes that `run` held at once beyond what was held before it, or -1 without the sanitizer.
    static long long peakOf(const std::function<void()>& run)
    {
#ifdef __SANITIZE_ADDRESS__
        static const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
        if (installed) {
            held = 0;
            peak = 0;
            counting = true;
            run();
            counting = false;
            return peak;
        }
#endif
        run();
        return -1;
    }

private:
    static void onMalloc(const volatile void* /*block*/, size_t size)
    {
        if (!counting)
            return;
        const long long now = held += (long long)size;
        for (long long most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
        }
    }
    static void onFree(const volatile void* block)
    {
        if (counting)
            held -= (long long)__sanitizer_get_allocated_size(block);
    }

    static inline std::atomic<bool> counting;
    static inline std::atomic<long long> held;
    static inline std::atomic<long long> peak;
};

} // namespace torvela
