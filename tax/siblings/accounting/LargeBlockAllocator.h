#pragma once

// An allocator for the vectors that hold a whole year of entry lines. Blocks of a few
// megabytes and more are mapped with transparent huge pages where the system offers them: the
// first write to such a block faults in 2 MB at a time instead of 4 KB, which for a hundred
// megabytes of lines was a third of the VAT totals' time. Smaller blocks come from the heap.

#include <sys/mman.h>

#include <cstddef>
#include <new>

template <typename T>
class tAssignadorBlocsGrans {
public:
    using value_type = T;

    tAssignadorBlocsGrans() = default;
    template <typename U>
    tAssignadorBlocsGrans(const tAssignadorBlocsGrans<U>&) noexcept
    {
    }

    T* allocate(std::size_t parNombre)
    {
        const std::size_t bytes = parNombre * sizeof(T);
        if (bytes < kLlindar)
            return static_cast<T*>(::operator new(bytes));
        void* bloc = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (bloc == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(bloc, bytes, MADV_HUGEPAGE);  // a refusal leaves ordinary pages
        return static_cast<T*>(bloc);
    }

    void deallocate(T* parBloc, std::size_t parNombre) noexcept
    {
        const std::size_t bytes = parNombre * sizeof(T);
        if (bytes < kLlindar)
            ::operator delete(parBloc);
        else
            ::munmap(parBloc, bytes);
    }

    template <typename U>
    bool operator==(const tAssignadorBlocsGrans<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr std::size_t kLlindar = std::size_t(4) << 20;
};
