/*
 * Plays the picker with an open flag and a counter: the app's request opens it, and a scripted
 * answer closes it before any subscriber hears of it.
 */
#include "platform/sim/ScriptedCameraRoll.h"

#include <algorithm>

namespace sim {

void ScriptedCameraRoll::subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler)
{
    _selected.add(owner, std::move(handler));
}

void ScriptedCameraRoll::subscribeError(const void* owner, std::function<void()> handler) { _errors.add(owner, std::move(handler)); }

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
    // Closed before the notice, so a handler may ask for the picker again and find it still open
    // afterwards.
    if (!close())
        return false;
    _selected.notify(platform::PickedFile { path, async });
    return true;
}

bool ScriptedCameraRoll::simulateCancel() { return close(); }

bool ScriptedCameraRoll::simulateError()
{
    if (!close())
        return false;
    _errors.notify();
    return true;
}

}
