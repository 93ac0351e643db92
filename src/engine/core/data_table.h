#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/vector.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {

/// A fault in a data file. The message names the file, the line and the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DataNode;
class DataTable;

/// One value of a TOML file. Asking for it as the wrong type throws a `DataError`.
class DataValue {
public:
    /// `T` is `bool`, `int`, `float`, `std::string`, `Vec2` or `Vec3` (an array of numbers), `Color` ("#rrggbb", or an
    /// array of 3 or 4 numbers), `Curve` (an array of [time, value]), `DataTable`, or a `std::vector` of any of these.
    template <class T>
    T As() const {
        T result{};
        Into(result);
        return result;
    }

    /// The choice whose name this value is.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) names.push_back(choice.first);
        return choices.begin()[IndexAmong(names)].second;
    }

    std::vector<DataValue> Items() const;
    bool IsArray() const;
    bool IsTable() const;
    bool IsText() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataTable;
    explicit DataValue(std::shared_ptr<const DataNode> node) : node_(std::move(node)) {}

    std::size_t IndexAmong(const std::vector<std::string_view>& names) const;
    void Into(bool& out) const;
    void Into(int& out) const;
    void Into(float& out) const;
    void Into(std::string& out) const;
    void Into(Vec2& out) const;
    void Into(Vec3& out) const;
    void Into(Color& out) const;
    void Into(Curve& out) const;
    void Into(DataTable& out) const;
    template <class T>
    void Into(std::vector<T>& out) const {
        for (const DataValue& item : Items()) out.push_back(item.As<T>());
    }

    std::shared_ptr<const DataNode> node_;
};

/// A table of a TOML file. It remembers which keys were asked for, so that a misspelt one can be reported.
class DataTable {
public:
    /// An empty table.
    DataTable();

    /// Reads a file of the game's data folder: `Load("fleet/pickup.toml")`.
    static DataTable Load(std::string_view relativePath);
    static DataTable Parse(std::string_view text, std::string_view fileName);

    bool Has(std::string_view key) const;
    /// In the order of the file.
    std::vector<std::string> Keys() const;
    /// Throws when the key is missing.
    DataValue operator[](std::string_view key) const;

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    /// Leaves `field` at its default when the key is missing.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (Has(key)) field = Get<T>(key);
    }
    DataTable Table(std::string_view key) const { return Get<DataTable>(key); }
    /// An array of tables; none when the key is missing.
    std::vector<DataTable> Tables(std::string_view key) const { return Get(key, std::vector<DataTable>{}); }

    /// Throws for the first key, here or in any table below, that nothing has asked for.
    void RejectUnknownKeys() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataValue;

    std::shared_ptr<const DataNode> node_;
};

} // namespace bw
