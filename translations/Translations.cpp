// The catalogues reach the program as Qt resources (see CMakeLists.txt); this library has no code
// of its own beyond them.
