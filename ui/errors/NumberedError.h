#pragma once

#include "Int16.h"

#include <exception>

// An error with a number from ErrorCatalogue: what the About window's procedures throw and trap.
class NumberedError final : public std::exception {
public:
    explicit NumberedError(Int16 number) : number_(number) {}

    Int16 Number() const { return number_; }

    // Returns a fixed text for logs and debuggers; the report looks the text up by number instead.
    const char* what() const noexcept override;

    // Inside a catch block: returns the number of the exception being handled. A NumberedError gives its own,
    // std::bad_alloc OutOfMemory, anything else InternalError.
    static Int16 NumberOfCurrentException();

private:
    Int16 number_;
};
