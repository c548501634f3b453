/*
 * Rethrows the exception to find its message by type, so the pointer must not be null.
 * OperationCancelled needs its own branch, being no std::exception.
 */
#include "Engine/Core/Errors.h"

namespace Engine {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const OperationCancelled&) {
        return "The operation was cancelled.";
    } catch (...) {
        return "Unknown exception.";
    }
}

}  // namespace Engine
