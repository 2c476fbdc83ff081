// Base of everything that lives in the scene, and the weak handle used to point at it.
#pragma once

#include <memory>
#include <type_traits>

namespace eng {

class Object;

// Shared by an object and every handle to it; emptied the moment the object is destroyed.
struct LiveToken {
    Object* target = nullptr;
};

class Object {
public:
    Object() : token_(std::make_shared<LiveToken>(LiveToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->target = nullptr; }

    // True once Destroy has reached this object (its handles already read empty). Kept in the
    // object as well as in the shared token, so the frame's loops need not reach the token.
    bool IsDestroyed() const { return destroyed_; }
    const std::shared_ptr<LiveToken>& Token() const { return token_; }

protected:
    void MarkDestroyed() {
        token_->target = nullptr;
        destroyed_ = true;
    }

private:
    std::shared_ptr<LiveToken> token_;
    bool destroyed_ = false;
    friend class World;
};

// Weak handle to a scene object or component: reads empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : token_(p ? p->Token() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : token_(o.RawToken()), ptr_(o.Unchecked()) {}

    // The target, or null when it never existed or has been destroyed.
    T* Get() const { return (token_ && token_->target) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle points at nothing alive.
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { token_.reset(); ptr_ = nullptr; }

    // Handles compare by the object they were made from, alive or not.
    template <class U>
    bool operator==(const Ref<U>& o) const { return static_cast<const void*>(ptr_) == static_cast<const void*>(o.Unchecked()); }
    bool operator==(const T* p) const { return ptr_ == p; }

    const std::shared_ptr<LiveToken>& RawToken() const { return token_; }
    T* Unchecked() const { return ptr_; }

private:
    std::shared_ptr<LiveToken> token_;
    T* ptr_ = nullptr;
};

// Engine-style "is this alive" test that works on raw pointers and handles alike.
inline bool IsAlive(const Object* o) { return o && !o->IsDestroyed(); }
template <class T>
bool IsAlive(const Ref<T>& r) { return static_cast<bool>(r); }

}  // namespace eng
