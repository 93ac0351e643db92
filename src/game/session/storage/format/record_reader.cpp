/*
 * Decodes the basic values of a record file, from single bytes up to arrays and maps. Every read
 * ends in Take, the one place that checks the bounds and moves the position forward. Larger values
 * are made of smaller ones, so they need no bounds checks of their own. Count guards the
 * containers, since it runs before room is made for their elements.
 */
#include "game/session/storage/format/record_reader.h"

#include "game/session/storage/format/record_error.h"

#include <bit>
#include <fmt/core.h>

namespace bw {
namespace {

// The least that one element can take, which bounds how many the bytes left can hold.
constexpr std::size_t kFloatBytes = 4;
constexpr std::size_t kIntBytes = 4;
constexpr std::size_t kEmptyStringBytes = 1; // Its length alone.
constexpr int kMaxLengthBytes = 5;           // Enough for any 32-bit length.

} // namespace

std::span<const std::uint8_t> RecordReader::Take(std::size_t count) {
    // Checked before the span is cut, because subspan does not check its range. On failure the
    // position has not moved.
    if (count > left()) throw RecordError(fmt::format("the record ends {} bytes early", count - left()));
    const auto taken = bytes_.subspan(read_, count);
    read_ += count;
    return taken;
}

std::uint64_t RecordReader::Little(int width) {
    const auto raw = Take(std::size_t(width));
    std::uint64_t value = 0;
    // The lowest byte comes first: 0x10 0x27 gives 0x2710, or 10000. Each byte is widened before
    // the shift, as shifts of up to 56 bits would not fit an int.
    for (int i = 0; i < width; ++i) value |= std::uint64_t(raw[std::size_t(i)]) << (8 * i);
    return value;
}

bool RecordReader::Bool() {
    const std::uint8_t value = Byte();
    if (value > 1) throw RecordError(fmt::format("{} is no truth value", value));
    return value == 1;
}

float RecordReader::Float() { return std::bit_cast<float>(std::uint32_t(Little(4))); }

std::string RecordReader::String() {
    std::uint64_t length = 0;
    // The length comes in groups of seven bits, lowest first, and a set top bit says that another
    // follows. 0xAC 0x02 gives 44 + (2 << 7) = 300.
    for (int shift = 0, i = 0;; shift += 7, ++i) {
        if (i == kMaxLengthBytes) throw RecordError("a text's length runs on");
        const std::uint8_t part = Byte();
        length |= std::uint64_t(part & 0x7F) << shift;
        if (!(part & 0x80)) break;
    }
    // An overlong length is refused here, before any memory is set aside for the text.
    const auto text = Take(length);
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

Vec3 RecordReader::Vector() {
    // The order of reading matters. Declarators and braced values are evaluated from left to
    // right, while the arguments of an ordinary call have no fixed order.
    const float x = Float(), y = Float();
    return {x, y, Float()};
}

Quat RecordReader::Rotation() {
    const float x = Float(), y = Float(), z = Float();
    return {x, y, z, Float()};
}

int RecordReader::Count(std::size_t minBytesEach) {
    const std::int32_t count = Int();
    if (count < 0) throw RecordError(fmt::format("a count of {}", count));
    // Dividing avoids the overflow that multiplying could bring. With 36 bytes left and 4 for
    // each, a count of 9 passes and 10 throws.
    if (minBytesEach > 0 && std::size_t(count) > left() / minBytesEach)
        throw RecordError(fmt::format("a count of {} in {} bytes", count, left()));
    return count;
}

void RecordReader::Expect(std::uint8_t expected, const char* what) {
    const std::uint8_t found = Byte();
    if (found != expected) throw RecordError(fmt::format("{} is {:#04x}, not {:#04x}", what, found, expected));
}

std::vector<float> RecordReader::FloatArray() { return Array<float>(kFloatBytes, &RecordReader::Float); }

std::vector<int> RecordReader::IntArray() { return Array<int>(kIntBytes, &RecordReader::Int); }

std::vector<std::string> RecordReader::StringArray() {
    return Array<std::string>(kEmptyStringBytes, &RecordReader::String);
}

// Differs from StringArray by the prefix byte in front, so the two are not interchangeable for the
// same field.
std::vector<std::string> RecordReader::StringList() {
    ListPrefix();
    return StringArray();
}

OrderedMap<std::string, std::string> RecordReader::StringMap() {
    // A pair takes at least two bytes, the lengths of two empty texts.
    return Map<std::string, std::string>(2 * kEmptyStringBytes, &RecordReader::String, &RecordReader::String);
}

OrderedMap<std::string, bool> RecordReader::StringBoolMap() {
    return Map<std::string, bool>(kEmptyStringBytes + 1, &RecordReader::String, &RecordReader::Bool);
}

OrderedMap<std::string, int> RecordReader::StringIntMap() {
    return Map<std::string, int>(kEmptyStringBytes + kIntBytes, &RecordReader::String, &RecordReader::Int);
}

OrderedMap<std::uint8_t, std::uint8_t> RecordReader::ByteMap() {
    return Map<std::uint8_t, std::uint8_t>(2, &RecordReader::Byte, &RecordReader::Byte);
}

} // namespace bw
