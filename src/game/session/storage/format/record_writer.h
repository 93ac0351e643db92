#pragma once

#include "engine/core/containers.h"
#include "engine/core/quat.h"
#include "engine/platform/files.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// Appends values in the encoding of the record files: little-endian numbers, strings with a 7-bit length prefix,
/// and counted arrays, lists and maps.
class RecordWriter {
public:
    void Bool(bool value) { Byte(value ? 1 : 0); }
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void UInt16(std::uint16_t value) { Little(value, 2); }
    void Int(std::int32_t value) { Little(std::uint32_t(value), 4); }
    void Int64(std::int64_t value) { Little(std::uint64_t(value), 8); }
    void Float(float value);
    void String(std::string_view text);
    void Vector(Vec3 v);
    void Rotation(Quat q);

    /// A count for an array, a list or a map, which may not pass the 32-bit limit.
    void Count(std::size_t count);
    /// What stands before the count of a list.
    void ListPrefix() { Byte(0); }
    /// What stands before the count of a map.
    void MapPrefix() { Byte(0), Byte(0); }

    /// An array: the count and each element.
    template <class T, class WriteOne>
    void Array(const std::vector<T>& elements, WriteOne writeOne) {
        Count(elements.size());
        for (const T& element : elements) std::invoke(writeOne, *this, element);
    }
    void FloatArray(const std::vector<float>& values);
    void IntArray(const std::vector<int>& values);
    void StringArray(const std::vector<std::string>& texts);
    void StringList(const std::vector<std::string>& texts);

    /// A map: its prefix, the count and each key with its value, in the map's order.
    template <class Key, class Value, class WriteKey, class WriteValue>
    void Map(const OrderedMap<Key, Value>& map, WriteKey writeKey, WriteValue writeValue) {
        MapPrefix();
        Count(map.size());
        for (const auto& [key, value] : map) std::invoke(writeKey, *this, key), std::invoke(writeValue, *this, value);
    }
    void StringMap(const OrderedMap<std::string, std::string>& map);
    void StringBoolMap(const OrderedMap<std::string, bool>& map);
    void StringIntMap(const OrderedMap<std::string, int>& map);
    void ByteMap(const OrderedMap<std::uint8_t, std::uint8_t>& map);

    void Append(std::span<const std::uint8_t> raw) { bytes_.insert(bytes_.end(), raw.begin(), raw.end()); }
    /// Writes a 32-bit length over the four bytes at `offset`.
    void PatchInt(std::size_t offset, std::int32_t value);

    std::size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }
    Bytes Take() { return std::move(bytes_); }
    void Reserve(std::size_t capacity) { bytes_.reserve(capacity); }

private:
    void Little(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) bytes_.push_back(std::uint8_t(value >> (8 * i)));
    }

    Bytes bytes_;
};

} // namespace bw
