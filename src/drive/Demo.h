#pragma once

#include <string>

namespace host {

class DrivenPhone;

// The built-in tour: drives the app through every screen state on virtual time and writes a
// numbered PNG per step and one contact sheet into `folder`. Returns the exit status.
int runDemo(DrivenPhone& host, const std::string& folder);

}
