/*
 * Turns enum values into text, text into exception objects, and exception objects into throws. The
 * Get functions only build and return. The Throw functions that take parameters throw what the
 * matching Get function hands them, while those without parameters mostly fix an argument and a
 * message and pass them on. The two enumeration errors leave that path and throw a plain
 * std::logic_error themselves. No state is kept between calls, so their order does not matter.
 */
#include "Scripts/Orvane/Runtime/Foundation/Collections/ThrowHelper.h"

#include "Engine/Core/Names.h"

// Stands at global scope because a specialisation has to be written in a namespace that encloses
// the template's own, which Orvane::ThrowHelper does not do for Engine. It also has to precede the
// first use that would instantiate the primary template for this enum, so it stays above
// GetArgumentName.
template <>
struct Engine::EnumRange<Orvane::ExceptionArgument> {
    static constexpr int MIN = 0;
    // The bound is taken from the last enumerator: obj is 0, so codePoint is 64. An enumerator
    // appended after codePoint has to replace it here, or it falls outside the declared range.
    static constexpr int MAX = static_cast<int>(Orvane::ExceptionArgument::codePoint);
};

namespace Orvane::ThrowHelper {

using enum ExceptionResource;

std::string GetArgumentName(ExceptionArgument argument) {
    // No table of names is kept here, so a new argument needs no text of its own.
    return Engine::EnumName(argument);
}

std::string GetResourceString(ExceptionResource resource) {
    // There is no default label, so a compiler that checks enum switches can report an enumerator
    // that has no case.
    switch (resource) {
    case ArgumentOutOfRange_Index: return "Argument 'index' was out of the range of valid values.";
    case ArgumentOutOfRange_IndexMustBeLess:
        return "Index was out of range. Must be non-negative and less than the size of the collection.";
    case ArgumentOutOfRange_IndexMustBeLessOrEqual:
        return "Index was out of range. Must be non-negative and less than or equal to the size of the collection.";
    case ArgumentOutOfRange_Count: return "Argument 'count' was out of the range of valid values.";
    case ArgumentOutOfRange_Output_SmallerThanCollection:
        return "Argument 'output' was smaller than the size of the collection.";
    case Arg_ArrayPlusOffTooSmall: return "Array plus offset too small.";
    case NotSupported_ReadOnlyCollection: return "This operation is not supported on a read-only collection.";
    case Arg_RankMultiDimNotSupported: return "Multi-dimensional arrays are not supported.";
    case Arg_NonZeroLowerBound: return "Arrays with a non-zero lower bound are not supported.";
    case ArgumentOutOfRange_ListInsert: return "Insertion index was out of the range of valid values.";
    case ArgumentOutOfRange_NeedNonNegNum: return "The number must be non-negative.";
    case ArgumentOutOfRange_SmallCapacity: return "The capacity cannot be set below the current Count.";
    case Argument_InvalidOffLen: return "Invalid offset length.";
    case ArgumentOutOfRange_BiggerThanCollection: return "The given value was larger than the size of the collection.";
    case Serialization_MissingKeys: return "Serialization error: missing keys.";
    case Serialization_NullKey: return "Serialization error: null key.";
    case NotSupported_KeyCollectionSet: return "The KeyCollection does not support modification.";
    case NotSupported_ValueCollectionSet: return "The ValueCollection does not support modification.";
    case InvalidOperation_NullArray: return "Null arrays are not supported.";
    case InvalidOperation_HSCapacityOverflow: return "Set hash capacity overflow. Cannot increase size.";
    case NotSupported_StringComparison: return "String comparison not supported.";
    case ConcurrentCollection_SyncRoot_NotSupported: return "SyncRoot not supported.";
    case ArgumentException_OtherNotArrayOfCorrectLength: return "The other array is not of the correct length.";
    case ArgumentOutOfRange_EndIndexStartIndex: return "The end index does not come after the start index.";
    case ArgumentOutOfRange_HugeArrayNotSupported: return "Huge arrays are not supported.";
    case Argument_AddingDuplicate: return "Duplicate item added.";
    case Argument_InvalidArgumentForComparison: return "Invalid argument for comparison.";
    case Arg_LowerBoundsMustMatch: return "Array lower bounds must match.";
    case Arg_MustBeType: return "Argument must be of type: ";
    case InvalidOperation_IComparerFailed: return "IComparer failed.";
    case NotSupported_FixedSizeCollection: return "This operation is not suppored on a fixed-size collection.";
    // The text equals that of Arg_RankMultiDimNotSupported, so the message alone does not tell the
    // two apart.
    case Rank_MultiDimNotSupported: return "Multi-dimensional arrays are not supported.";
    case Arg_TypeNotSupported: return "Type not supported.";
    case Serialization_Pooled_NullKey: return "Serialized PooledDictionary had null key.";
    case Serialization_Pooled_MissingData: return "Serialized PooledDictionary missing data.";
    case Destination_Span_Shorter_Than_List_To_Copy: return "Destination span is shorter than the list to be copied.";
    case Destination_Span_Shorter_Than_Count:
        return "Destination span is shorter than the number of items to be copied.";
    case Queue_Empty: return "Queue is empty.";
    case Collection_Modified: return "Collection was modified during enumeration.";
    case Enumeration_NotStarted: return "Enumeration was not started.";
    case Enumeration_Ended: return "Enumeration has ended.";
    }
    // Reached when no case matched. A value cast from 41, one past Enumeration_Ended, comes out as
    // "41", and the function still returns a string instead of running off its end.
    return std::to_string(static_cast<int>(resource));
}

Engine::ArgumentNull GetArgumentNullException(ExceptionArgument argument) {
    // Only the argument's name goes into this error; no ExceptionResource takes part.
    return Engine::ArgumentNull(GetArgumentName(argument));
}

std::invalid_argument GetArgumentException(ExceptionResource resource) {
    return std::invalid_argument(GetResourceString(resource));
}

ArgumentOutOfRange GetArgumentOutOfRangeException(ExceptionArgument argument, ExceptionResource resource) {
    // The braces call the constructor of ArgumentOutOfRange with the argument name first. Both
    // values are strings, so swapping them would still compile and only garble the message.
    return {GetArgumentName(argument), GetResourceString(resource)};
}

void ThrowArgumentNullException(ExceptionArgument argument) {
    throw GetArgumentNullException(argument);
}

void ThrowArgumentException(ExceptionResource resource) {
    throw GetArgumentException(resource);
}

void ThrowArgumentOutOfRangeException(ExceptionArgument argument, ExceptionResource resource) {
    throw GetArgumentOutOfRangeException(argument, resource);
}

void ThrowArgumentOutOfRange_IndexMustBeLessException() {
    // Nothing is tested here; the caller has already found the index bad. The resulting what() is
    // "Index was out of range. Must be non-negative and less than the size of the collection.
    // Parameter name: index".
    ThrowArgumentOutOfRangeException(ExceptionArgument::index, ArgumentOutOfRange_IndexMustBeLess);
}

void ThrowArgumentOutOfRange_IndexMustBeLessOrEqualException() {
    // For positions where the end itself is allowed: with 3 items this wording admits 3 and rules
    // out 4, whereas the IndexMustBeLess wording already rules out 3.
    ThrowArgumentOutOfRangeException(ExceptionArgument::index, ArgumentOutOfRange_IndexMustBeLessOrEqual);
}

void ThrowStartIndexArgumentOutOfRange_ArgumentOutOfRange_IndexMustBeLess() {
    ThrowArgumentOutOfRangeException(ExceptionArgument::startIndex, ArgumentOutOfRange_IndexMustBeLess);
}

void ThrowStartIndexArgumentOutOfRange_ArgumentOutOfRange_IndexMustBeLessOrEqual() {
    ThrowArgumentOutOfRangeException(ExceptionArgument::startIndex, ArgumentOutOfRange_IndexMustBeLessOrEqual);
}

void ThrowIndexArgumentOutOfRange_NeedNonNegNumException() {
    ThrowArgumentOutOfRangeException(ExceptionArgument::index, ArgumentOutOfRange_NeedNonNegNum);
}

void ThrowCountArgumentOutOfRange_ArgumentOutOfRange_Count() {
    ThrowArgumentOutOfRangeException(ExceptionArgument::count, ArgumentOutOfRange_Count);
}

void ThrowInvalidOperationException_InvalidOperation_EnumFailedVersion() {
    // Type and text match what the iterator of PriorityCollection throws after a change, so a
    // handler can treat both alike.
    throw std::logic_error(GetResourceString(Collection_Modified));
}

void ThrowInvalidOperationException_InvalidOperation_EnumOpCantHappen() {
    // The text is a literal and has no ExceptionResource, so edits to GetResourceString do not
    // reach it.
    throw std::logic_error("Invalid enumerator state: enumeration cannot proceed.");
}

}  // namespace Orvane::ThrowHelper
