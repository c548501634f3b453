/*
 * Supplies the vocabulary for reporting a misused collection: one enum names the argument, another
 * picks the message, and the functions at the end combine them into exceptions. A caller tests its
 * own condition and passes enum values, so it handles no strings itself. The Get functions return
 * the exception for the caller to throw, and the Throw functions do not come back.
 * ArgumentOutOfRange joins both texts and also keeps the argument's name readable on its own.
 */
#pragma once

#include "Engine/Core/Errors.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Orvane {

/// The argument that an error of the collections names.
enum class ExceptionArgument {
    // Values count up from 0 without gaps, and the EnumRange specialisation in ThrowHelper.cpp
    // starts at that 0.
    obj,
    dictionary,
    stack,
    queue,
    array,
    dest,
    info,
    key,
    text,
    values,
    value,
    startIndex,
    task,
    ch,
    s,
    input,
    list,
    index,
    capacity,
    collection,
    item,
    converter,
    match,
    count,
    action,
    comparison,
    exceptions,
    exception,
    enumerable,
    start,
    format,
    culture,
    comparer,
    comparable,
    source,
    state,
    length,
    output,
    comparisonType,
    manager,
    sourceBytesToCopy,
    callBack,
    creationOptions,
    function,
    delay,
    millisecondsDelay,
    millisecondsTimeout,
    timeout,
    type,
    sourceIndex,
    sourceArray,
    destinationIndex,
    destinationArray,
    other,
    newSize,
    lowerBounds,
    lengths,
    len,
    keys,
    indices,
    endIndex,
    elementType,
    arrayIndex,
    destIndex,
    // Has to stay last, since the EnumRange specialisation names it as the upper end.
    codePoint
};

/// The message that an error of the collections carries.
enum class ExceptionResource {
    // Each member has its own case in GetResourceString. A new one added without a case would give
    // its number as the message instead of a sentence.
    ArgumentOutOfRange_Index,
    ArgumentOutOfRange_IndexMustBeLess,
    ArgumentOutOfRange_IndexMustBeLessOrEqual,
    ArgumentOutOfRange_Count,
    ArgumentOutOfRange_Output_SmallerThanCollection,
    Arg_ArrayPlusOffTooSmall,
    NotSupported_ReadOnlyCollection,
    Arg_RankMultiDimNotSupported,
    Arg_NonZeroLowerBound,
    ArgumentOutOfRange_ListInsert,
    ArgumentOutOfRange_NeedNonNegNum,
    ArgumentOutOfRange_SmallCapacity,
    Argument_InvalidOffLen,
    ArgumentOutOfRange_BiggerThanCollection,
    Serialization_MissingKeys,
    Serialization_NullKey,
    NotSupported_KeyCollectionSet,
    NotSupported_ValueCollectionSet,
    InvalidOperation_NullArray,
    InvalidOperation_HSCapacityOverflow,
    NotSupported_StringComparison,
    ConcurrentCollection_SyncRoot_NotSupported,
    ArgumentException_OtherNotArrayOfCorrectLength,
    ArgumentOutOfRange_EndIndexStartIndex,
    ArgumentOutOfRange_HugeArrayNotSupported,
    Argument_AddingDuplicate,
    Argument_InvalidArgumentForComparison,
    Arg_LowerBoundsMustMatch,
    Arg_MustBeType,
    InvalidOperation_IComparerFailed,
    NotSupported_FixedSizeCollection,
    Rank_MultiDimNotSupported,
    Arg_TypeNotSupported,
    Serialization_Pooled_NullKey,
    Serialization_Pooled_MissingData,
    Destination_Span_Shorter_Than_List_To_Copy,
    Destination_Span_Shorter_Than_Count,
    Queue_Empty,
    Collection_Modified,
    Enumeration_NotStarted,
    Enumeration_Ended
};

/// An argument lay outside the values that the operation accepts.
class ArgumentOutOfRange : public std::out_of_range {
public:
    // The base is initialised before the member, so the message is put together while argument
    // still holds its text, and only then is the string moved away. With "count" and "Too many."
    // what() gives "Too many. Parameter name: count".
    ArgumentOutOfRange(std::string argument, const std::string& message)
        : std::out_of_range(message + " Parameter name: " + argument), _argument(std::move(argument)) {}

    // The reference points into the exception object, so a handler that needs the name after the
    // exception is gone has to copy it.
    const std::string& Argument() const { return _argument; }

private:
    std::string _argument;
};

/// The collection does not offer the operation.
class NotImplemented : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Orvane

/// Builds and throws the errors of the pooled list, which keeps their code out of every instance of that template.
namespace Orvane::ThrowHelper {

/// Both give the decimal number of a value that is no member.
std::string GetArgumentName(ExceptionArgument argument);
std::string GetResourceString(ExceptionResource resource);

Engine::ArgumentNull GetArgumentNullException(ExceptionArgument argument);
// Being a std::invalid_argument, it is also caught by a handler for std::logic_error, as is
// ArgumentOutOfRange. Handlers for the narrower types therefore have to come first.
std::invalid_argument GetArgumentException(ExceptionResource resource);
ArgumentOutOfRange GetArgumentOutOfRangeException(ExceptionArgument argument, ExceptionResource resource);

// With [[noreturn]] a caller needs no return statement after the call. In exchange, every path
// through these functions has to throw, because returning from one is undefined behaviour.
[[noreturn]] void ThrowArgumentNullException(ExceptionArgument argument);
[[noreturn]] void ThrowArgumentException(ExceptionResource resource);
[[noreturn]] void ThrowArgumentOutOfRangeException(ExceptionArgument argument, ExceptionResource resource);
[[noreturn]] void ThrowArgumentOutOfRange_IndexMustBeLessException();
[[noreturn]] void ThrowArgumentOutOfRange_IndexMustBeLessOrEqualException();
[[noreturn]] void ThrowStartIndexArgumentOutOfRange_ArgumentOutOfRange_IndexMustBeLess();
[[noreturn]] void ThrowStartIndexArgumentOutOfRange_ArgumentOutOfRange_IndexMustBeLessOrEqual();
[[noreturn]] void ThrowIndexArgumentOutOfRange_NeedNonNegNumException();
[[noreturn]] void ThrowCountArgumentOutOfRange_ArgumentOutOfRange_Count();
[[noreturn]] void ThrowInvalidOperationException_InvalidOperation_EnumFailedVersion();
[[noreturn]] void ThrowInvalidOperationException_InvalidOperation_EnumOpCantHappen();

}  // namespace Orvane::ThrowHelper
