/*
 * Encodes numbers, strings, arrays and maps as bytes at the end of one growing buffer. The typed
 * array and map methods only pick an element writer for the templates in the header, which write
 * the count first and then call that writer on this same object for each element. Output is
 * sequential except in PatchInt, which goes back over bytes already written.
 */
#include "game/session/storage/format/record_writer.h"

#include "game/session/storage/format/record_error.h"

#include <bit>
#include <limits>

namespace bw {

void RecordWriter::Float(float value) { Little(std::bit_cast<std::uint32_t>(value), 4); }

void RecordWriter::String(std::string_view text) {
    // The length goes seven bits to a byte, lowest first; a set high bit says that another byte follows.
    std::uint64_t length = text.size();
    while (length >= 0x80) {
        // A length of 300 writes 0xAC here and leaves 2, which follows as 0x02 after the loop; the
        // cast drops everything above the low eight bits.
        Byte(std::uint8_t(length | 0x80));
        length >>= 7;
    }
    Byte(std::uint8_t(length));
    Append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void RecordWriter::Vector(Vec3 v) { Float(v.x), Float(v.y), Float(v.z); }

void RecordWriter::Rotation(Quat q) { Float(q.x), Float(q.y), Float(q.z), Float(q.w); }

// The count is stored as a signed number, so one above 2147483647 throws before any byte of it is
// written.
void RecordWriter::Count(std::size_t count) {
    if (count > std::size_t(std::numeric_limits<std::int32_t>::max())) throw RecordError("too many elements to store");
    Int(std::int32_t(count));
}

void RecordWriter::FloatArray(const std::vector<float>& values) {
    Array(values, [](RecordWriter& out, float value) { out.Float(value); });
}

void RecordWriter::IntArray(const std::vector<int>& values) {
    Array(values, [](RecordWriter& out, int value) { out.Int(value); });
}

void RecordWriter::StringArray(const std::vector<std::string>& texts) {
    Array(texts, [](RecordWriter& out, const std::string& text) { out.String(text); });
}

void RecordWriter::StringList(const std::vector<std::string>& texts) {
    ListPrefix();
    StringArray(texts);
}

void RecordWriter::StringMap(const OrderedMap<std::string, std::string>& map) {
    Map(map, &RecordWriter::String, &RecordWriter::String);
}

void RecordWriter::StringBoolMap(const OrderedMap<std::string, bool>& map) {
    Map(map, &RecordWriter::String, &RecordWriter::Bool);
}

void RecordWriter::StringIntMap(const OrderedMap<std::string, int>& map) {
    Map(map, &RecordWriter::String, &RecordWriter::Int);
}

void RecordWriter::ByteMap(const OrderedMap<std::uint8_t, std::uint8_t>& map) {
    Map(map, &RecordWriter::Byte, &RecordWriter::Byte);
}

// The four bytes must already be in the buffer: `at` throws past the end and never grows it.
void RecordWriter::PatchInt(std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(offset + i) = std::uint8_t(std::uint32_t(value) >> (8 * i));
}

} // namespace bw
