#include "PagePixels.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>
#include <cstdlib>

QImage newPagePixels(int width, int height)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t huge = std::size_t(2) << 20;
    // The pixels start where the heap starts its own large blocks within a 4 KB page (after
    // its block header), as the window's back buffer and the page's screen copy do: copying
    // or comparing rows between buffers that start at nearby but different places in a page
    // is slower, since the processor takes the loads for dependents of the stores just made.
    static const std::size_t heapOffset = [] {
        void* probe = std::malloc(huge);
        const std::size_t offset = reinterpret_cast<std::uintptr_t>(probe) % 4096 & ~std::size_t(15);
        std::free(probe);
        return offset;
    }();
    const std::size_t bytes = std::size_t(width) * 4 * std::size_t(height);
    if (bytes > 0 && heapOffset + bytes <= huge) {
        // Twice the size, so that an aligned 2 MB lies within; the slack is given back.
        void* reserved = mmap(nullptr, 2 * huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (reserved != MAP_FAILED) {
            const auto start = reinterpret_cast<std::uintptr_t>(reserved);
            const std::uintptr_t aligned = (start + huge - 1) & ~std::uintptr_t(huge - 1);
            if (aligned > start)
                munmap(reserved, aligned - start);
            if (const std::uintptr_t after = start + 2 * huge - (aligned + huge))
                munmap(reinterpret_cast<void*>(aligned + huge), after);
            void* pixels = reinterpret_cast<void*>(aligned);
            madvise(pixels, huge, MADV_HUGEPAGE);
            return QImage(static_cast<uchar*>(pixels) + heapOffset, width, height, qsizetype(width) * 4, QImage::Format_RGB32,
                [](void* p) { munmap(p, huge); }, pixels);
        }
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}
