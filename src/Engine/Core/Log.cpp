/*
 * Passes messages with their level through one Write, which picks the destination anew on each
 * call, so logging also works before an application exists and after it is gone.
 */
#include "Engine/Core/Log.h"

#include "Engine/Application.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/LogBook.h"

#include <fmt/format.h>

namespace Engine::Log {
namespace {

void Write(LogLevel level, std::string_view message) {
    if (Application* application = Application::Current()) {
        application->Logs().Write(level, message);
    } else {
        fmt::print(stderr, "{}\n", message);
    }
}

}  // namespace

void Info(std::string_view message) {
    Write(LogLevel::info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::error, message);
}

// The error is rethrown because its type can only be told by catching it; the pointer must
// therefore hold an exception.
void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return;
    } catch (...) {
        Write(LogLevel::exception, Describe(error));
    }
}

}  // namespace Engine::Log
