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
// In a function that answers a Result, TRY passes a failure up as its own:
//
//     TRY(loadArtwork());                               // a Result<> of a step
//     TRY_ASSIGN(auto backends, Backends::make(...));   // a Result<T> whose value is kept

#include <optional>
#include <string>
#include <utility>

namespace platform {

struct Failure {
    std::string message;
    // The system's error number where one caused the failure (EACCES, EEXIST, ...), 0 otherwise:
    // for the few callers that act on which it was, never for what is shown.
    int errorNumber = 0;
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
        : _failure(std::move(failure))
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
    const std::string& error() const { return _failure.message; }
    // The same reason, to be answered by a function of another Result.
    const Failure& failure() const { return _failure; }

private:
    std::optional<T> _value;
    Failure _failure;
};

}

#define SCANBOOTH_RESULT_JOIN2(a, b) a##b
#define SCANBOOTH_RESULT_JOIN(a, b) SCANBOOTH_RESULT_JOIN2(a, b)

// Returns the failure of `expression` (a Result) from the function it stands in.
#define TRY(expression)                                 \
    do {                                                \
        if (auto _tried = (expression); !_tried.ok())   \
            return _tried.failure();                    \
    } while (false)

// Declares `declaration` with the value of `expression` (a Result<T>), or returns its failure.
#define TRY_ASSIGN(declaration, expression) \
    TRY_ASSIGN_AS(SCANBOOTH_RESULT_JOIN(_tried_, __LINE__), declaration, expression)
#define TRY_ASSIGN_AS(name, declaration, expression) \
    auto name = (expression);                        \
    if (!name.ok())                                  \
        return name.failure();                       \
    declaration = std::move(*name)
