#pragma once
// Shared ownership for the browser layer's objects. The application object, the
// handlers, the client and the browsers are handed between the game and the layer,
// and each side keeps its own counted reference; the count is atomic so that either
// side may take or drop references from any thread.
#include <atomic>
#include <utility>

namespace browser {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    // Takes one more reference.
    void AddRef() const { count_.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; destroys the object and returns true when it was the last.
    bool Release() const {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete this;
            return true;
        }
        return false;
    }
    // True at exactly one reference.
    bool HasOneRef() const { return count_.load(std::memory_order_acquire) == 1; }
    // True while anyone holds a reference.
    bool HasAtLeastOneRef() const { return count_.load(std::memory_order_acquire) != 0; }

protected:
    virtual ~RefCounted() = default;

private:
    mutable std::atomic<int> count_{0};
};

// A counted reference: copies take a reference, destruction drops it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { if (object_) object_->AddRef(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { if (object_) object_->Release(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Makes a new counted object and returns the first reference to it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace browser
