#pragma once

// The one shape for "a value, or the reason there is none". A failure carries a one-line message
// fit for standard error or a log; there are no error codes to map.
//
//     platform::Result<Size> size = parseSize(text);
//     if (!size)
//         return platform::Failure { "--size: " + size.error() };
//     use(*size);
//
// Result<> (of Done) is the shape of an operation that has no value, only success or a reason.

#include <optional>
#include <string>
#include <utility>

namespace platform {

struct Failure {
    std::string message;
};

struct Done { };

template<class T = Done>
class [[nodiscard]] Result {
public:
    Result(T value)
        : _value(std::move(value))
    {
    }
    Result(Failure failure)
        : _error(std::move(failure.message))
    {
    }

    bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }

    // The reason; empty when ok().
    const std::string& error() const { return _error; }

private:
    std::optional<T> _value;
    std::string _error;
};

}
