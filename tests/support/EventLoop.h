#pragma once

// Waiting on the real event loop, for tests of what arrives from other threads (decodes, camera
// frames) and so cannot run on the virtual clock.

#include <functional>

namespace testsupport {

// Runs the event loop until `done` holds or the deadline passes, then lets deferred deletions
// run; answers `done`. The deadline only stops a broken build from hanging, and real work comes
// when the machine gets to it, so it is generous; nothing measures time.
bool spinUntil(const std::function<bool()>& done, int deadlineMs = 30000);

}
