#pragma once

#include <string_view>

namespace platform {

// Opens an address in the system. The request returns nothing: whether the system could open the
// address is not the app's concern.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(std::string_view address) = 0;
};

// A device that opens nothing.
class NullBrowser final : public Browser {
public:
    void open(std::string_view) override { }
};
}
