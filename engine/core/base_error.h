// Root of every error object that the engine and the game throw. Errors are
// thrown by value and caught by reference; the catchers print `what`.
#pragma once

class BASE_ERROR {
public:
    virtual ~BASE_ERROR() = default;

    /// The failure as a zero-terminated text, valid as long as the object.
    virtual const char* what() const = 0;
};
