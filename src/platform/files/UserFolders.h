#pragma once

// The user's folders, as the freedesktop rules name them.
//   home      $HOME, only when it is an absolute path to a folder that exists; a missing home is
//             never made, and then no folder below it is named either
//   pictures  XDG_PICTURES_DIR from the environment, else its line in user-dirs.dirs of the
//             configuration folder ($XDG_CONFIG_HOME, else .config in the home folder), each only
//             when it is absolute ("$HOME/..." counts); else Pictures in the home folder
//   cache     $XDG_CACHE_HOME when absolute, else .cache in the home folder
// A relative or empty value counts as none, as the rules ask; it never names a place under the
// working folder. The answers are paths only: whether the folder itself exists is makeFolder's
// business.
//   Not  the other user folders (desktop, documents, ...), which the program never writes

#include "platform/Result.h"

#include <functional>
#include <string>

namespace files {

// A variable of the environment, or null when it is not set. The process's own by default; tests
// give their own.
using Environment = std::function<const char*(const char* name)>;
Environment systemEnvironment();

// The home folder, or why there is none, in one line: "HOME is not set", "the home folder '/x'
// does not exist".
platform::Result<std::string> homeFolder(const Environment& environment = systemEnvironment());
platform::Result<std::string> picturesFolder(const Environment& environment = systemEnvironment());
platform::Result<std::string> cacheFolder(const Environment& environment = systemEnvironment());

// Makes `folder` when it is missing and the folder that holds it exists (mode 0700, as the rules
// make the folders they name); nothing above it is ever made. Done when it is a folder now.
platform::Result<> makeFolder(const std::string& folder);

}
