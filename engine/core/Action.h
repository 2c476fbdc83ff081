// Multicast callback: owners subscribe, the holder invokes every subscriber in order.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Action {
public:
    using Fn = std::function<void(Args...)>;

    // Adds a subscriber; returns an id that Remove takes.
    size_t Add(Fn fn) {
        subs_.push_back({next_, std::move(fn)});
        return next_++;
    }
    Action& operator+=(Fn fn) { Add(std::move(fn)); return *this; }
    // Drops the subscriber with this id; unknown ids are ignored.
    void Remove(size_t id) {
        for (size_t i = 0; i < subs_.size(); ++i)
            if (subs_[i].id == id) { subs_.erase(subs_.begin() + static_cast<std::ptrdiff_t>(i)); return; }
    }
    void Clear() { subs_.clear(); }
    // Whether anything subscribed.
    bool HasSubscribers() const { return !subs_.empty(); }
    explicit operator bool() const { return HasSubscribers(); }

    // Calls every subscriber in subscription order; subscribers added during the call wait for the next one.
    void Invoke(Args... args) const {
        auto copy = subs_;
        for (auto& s : copy)
            if (s.fn) s.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Sub {
        size_t id;
        Fn fn;
    };
    std::vector<Sub> subs_;
    size_t next_ = 1;
};

}  // namespace eng
