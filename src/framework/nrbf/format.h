// The tag values of the MS-NRBF binary format.
#pragma once

#include <cstdint>

namespace quib::nrbf {

// The values are the bytes in the stream, and their order matters too: the reader takes a class
// record from kSystemClassWithMembersAndTypes up as one that declares its members' types.
enum class RecordType : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kString = 6,
  kArray = 7,
  kTypedPrimitive = 8,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kShortNullRun = 13,
  kNullRun = 14,
  kPrimitiveArray = 15,
  kObjectArray = 16,
  kStringArray = 17,
};

// The reader rejects a byte above kPrimitiveArray, so that has to stay the highest value.
enum class BinaryType : uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
};

// The shapes from kSingleOffset on store a lower bound for each dimension after the lengths; the
// reader tests for them with >=.
enum class ArrayShape : uint8_t {
  kSingle = 0,
  kJagged = 1,
  kRectangular = 2,
  kSingleOffset = 3,
  kJaggedOffset = 4,
  kRectangularOffset = 5,
};

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

}  // namespace quib::nrbf
