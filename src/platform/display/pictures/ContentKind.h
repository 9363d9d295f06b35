#pragma once

namespace display {

class Element;

// What an element placed in the picture area shows: "video", "picture" (a picked one, loading or
// loaded), "still" or "artwork".
const char* contentKind(const Element& element);

}
