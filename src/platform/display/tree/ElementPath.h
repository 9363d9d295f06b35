#pragma once

#include <string_view>

namespace display {

class Element;

// The element at `path` below `root`: a child's name, or names joined by dots
// ("feedback.feedbackMenu.no") walking down from `root`. Null when any step has no such child or
// the path is empty or has an empty step; `root` itself is never the answer.
Element* elementAtPath(const Element& root, std::string_view path);

}
