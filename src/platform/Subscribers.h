#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Handlers keyed by their owner: a second subscription by the same owner changes nothing, so each
// notice reaches each subscriber once.
template<class... Args>
class Subscribers {
public:
    void add(const void* owner, std::function<void(Args...)> handler)
    {
        for (const auto& entry : _handlers) {
            if (entry.first == owner)
                return;
        }
        _handlers.emplace_back(owner, std::move(handler));
    }
    // Walks a copy, so a handler that subscribes again while the notice runs is safe.
    void notify(Args... args) const
    {
        const auto handlers = _handlers;
        for (const auto& entry : handlers)
            entry.second(args...);
    }
    size_t size() const { return _handlers.size(); }

private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> _handlers;
};

}
