#pragma once

#include <string_view>

namespace platform {

// One line per platform call worth checking from outside ("sound.play BackSnd 0 9999"). Backends
// write to it; the desktop host sends it to a file. The null trace drops every line.
class Trace {
public:
    virtual ~Trace() = default;
    virtual void line(std::string_view text) = 0;
};

class NullTrace final : public Trace {
public:
    void line(std::string_view) override { }
};

// The one null trace for whoever is given none; it keeps nothing, so sharing it is safe.
inline Trace& nullTrace()
{
    static NullTrace none;
    return none;
}

}
