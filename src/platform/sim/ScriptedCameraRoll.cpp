#include "platform/sim/ScriptedCameraRoll.h"

#include <algorithm>

namespace sim {

namespace {

    template<class Handler>
    void addOnce(std::vector<std::pair<const void*, Handler>>& list, const void* owner, Handler handler)
    {
        const bool known = std::any_of(list.begin(), list.end(), [owner](const auto& entry) { return entry.first == owner; });
        if (!known)
            list.emplace_back(owner, std::move(handler));
    }

}

void ScriptedCameraRoll::subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler)
{
    addOnce(_selected, owner, std::move(handler));
}

void ScriptedCameraRoll::subscribeError(const void* owner, std::function<void()> handler) { addOnce(_errors, owner, std::move(handler)); }

void ScriptedCameraRoll::browseForImage()
{
    _open = true;
    ++_opens;
}

bool ScriptedCameraRoll::close()
{
    if (!_open)
        return false;
    _open = false;
    return true;
}

bool ScriptedCameraRoll::simulateSelect(const std::string& path, bool async)
{
    if (!close())
        return false;
    // A copy, so a handler that subscribes or browses again while the notice runs is safe.
    const auto handlers = _selected;
    const platform::PickedFile file { path, async };
    for (const auto& [owner, handler] : handlers)
        handler(file);
    return true;
}

bool ScriptedCameraRoll::simulateCancel() { return close(); }

bool ScriptedCameraRoll::simulateError()
{
    if (!close())
        return false;
    const auto handlers = _errors;
    for (const auto& [owner, handler] : handlers)
        handler();
    return true;
}

}
