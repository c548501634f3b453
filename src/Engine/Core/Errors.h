#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Something is wrong in a file under assets/. The message starts with the file and the place in it.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view place, std::string_view problem)
        : std::runtime_error(std::string{place}.append(": ").append(problem)) {}
};

/// A Ref was followed while it was empty or after its target had been destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An operation was given nothing for a parameter that needs a value.
class ArgumentNull : public std::invalid_argument {
public:
    explicit ArgumentNull(std::string_view parameter)
        : std::invalid_argument(std::string{"Value cannot be null. Parameter name: "}.append(parameter)) {}
};

/// Thrown at a wait whose task was cancelled or stopped. It is never logged, and it is no std::exception, so that it
/// passes through the handlers of real failures.
struct OperationCancelled {};

/// The message of any exception.
std::string Describe(const std::exception_ptr& error);

}  // namespace Engine
