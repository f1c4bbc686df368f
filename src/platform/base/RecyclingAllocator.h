#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace Orvane::Platform {

// An allocator for single objects made and freed at a high rate (the shared states of timers and tweens, a fight
// starts hundreds a second): a freed block waits in a list of its thread for the next allocation of its type instead
// of going back to the heap. Arrays go to the heap as usual.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count != 1) return static_cast<T*>(::operator new(count * sizeof(T)));
        FreeList& list = Blocks();
        if (list.head == nullptr) return reinterpret_cast<T*>(::operator new(sizeof(Block)));
        Block* block = list.head;
        list.head = block->next;
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* pointer, size_t count) {
        if (count != 1) {
            ::operator delete(pointer);
            return;
        }
        FreeList& list = Blocks();
        Block* block = reinterpret_cast<Block*>(pointer);
        block->next = list.head;
        list.head = block;
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }

private:
    union Block {
        Block* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };
    struct FreeList {
        Block* head = nullptr;
        FreeList() = default;
        FreeList(const FreeList&) = delete;
        FreeList& operator=(const FreeList&) = delete;
        ~FreeList() {
            while (head != nullptr) ::operator delete(std::exchange(head, head->next));
        }
    };
    static FreeList& Blocks() {
        thread_local FreeList list;
        return list;
    }
};

}  // namespace Orvane::Platform
