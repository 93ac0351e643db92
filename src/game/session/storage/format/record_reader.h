#pragma once

#include "engine/core/containers.h"
#include "engine/core/quat.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace bw {

/// Takes values in the encoding of `RecordWriter` from a span of bytes, and never beyond its end.
///
/// Every failure throws a `RecordError`: a value cut short, a negative count, or a count or length that the bytes
/// left could not hold. A damaged file therefore costs no more memory than its own size.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Bool();
    std::uint8_t Byte() { return Take(1)[0]; }
    std::uint16_t UInt16() { return std::uint16_t(Little(2)); }
    std::int32_t Int() { return std::int32_t(std::uint32_t(Little(4))); }
    std::int64_t Int64() { return std::int64_t(Little(8)); }
    float Float();
    std::string String();
    Vec3 Vector();
    Quat Rotation();

    /// A count of elements of which each takes at least `minBytesEach` of what is left.
    int Count(std::size_t minBytesEach);
    /// Fails unless the next byte is `expected`.
    void Expect(std::uint8_t expected, const char* what);
    void ListPrefix() { Expect(0, "list prefix"); }
    void MapPrefix() { Expect(0, "map prefix"), Expect(0, "map prefix"); }

    template <class T, class ReadOne>
    std::vector<T> Array(std::size_t minBytesEach, ReadOne readOne) {
        std::vector<T> elements(std::size_t(Count(minBytesEach)));
        for (T& element : elements) element = std::invoke(readOne, *this);
        return elements;
    }
    std::vector<float> FloatArray();
    std::vector<int> IntArray();
    std::vector<std::string> StringArray();
    std::vector<std::string> StringList();

    template <class Key, class Value, class ReadKey, class ReadValue>
    OrderedMap<Key, Value> Map(std::size_t minBytesEach, ReadKey readKey, ReadValue readValue) {
        MapPrefix();
        OrderedMap<Key, Value> map;
        for (int left = Count(minBytesEach); left > 0; --left) {
            Key key = std::invoke(readKey, *this);
            map[key] = std::invoke(readValue, *this);
        }
        return map;
    }
    OrderedMap<std::string, std::string> StringMap();
    OrderedMap<std::string, bool> StringBoolMap();
    OrderedMap<std::string, int> StringIntMap();
    OrderedMap<std::uint8_t, std::uint8_t> ByteMap();

    /// The next `count` bytes, as they are.
    std::span<const std::uint8_t> Take(std::size_t count);
    std::size_t left() const { return bytes_.size() - read_; }
    bool AtEnd() const { return left() == 0; }

private:
    std::uint64_t Little(int width);

    std::span<const std::uint8_t> bytes_;
    std::size_t read_ = 0;
};

} // namespace bw
