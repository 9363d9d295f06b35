#pragma once

#include <string_view>

namespace platform {

// Plain diagnostic lines, never shown to the user.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void write(std::string_view line) = 0;
};

// A log that drops every line.
class NullLog final : public DebugLog {
public:
    void write(std::string_view) override { }
};
}
