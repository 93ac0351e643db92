/*
 * Parses TOML text into a tree of shared, constant nodes and converts them to C++ types on
 * request. `Parse` has `Convert` build the tree; `DataTable::operator[]` then finds a child, marks
 * it as asked for and wraps it in a `DataValue`, whose `As` picks the matching `Into`. Tables and
 * values point into the same tree, so `RejectUnknownKeys` sees the marks made through them and
 * belongs after the reading is done. Failed conversions end in `DataNode::Fail`, which adds the
 * file, line and key.
 */
#include "engine/core/data_table.h"

#include "engine/core/data_folder.h"
#include "engine/core/text.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <variant>

namespace bw {

/// A parsed value with its place in the file. Unlike the parser's own tree, it keeps a table's keys in file order.
struct DataNode {
    struct Array {};
    struct Table {};

    // `Table` stands first, so a default node is an empty table; `Convert` relies on this and sets
    // no value for one.
    std::variant<Table, Array, bool, std::int64_t, double, std::string> value;
    std::vector<std::shared_ptr<const DataNode>> children;
    // One string shared by the whole tree. The default is an empty string, not null, because
    // `Fail` dereferences it.
    std::shared_ptr<const std::string> file = std::make_shared<const std::string>();
    toml::source_position position{};
    std::string key; ///< For an array's item, the array's.
    mutable bool asked = false;

    [[noreturn]] void Fail(std::string_view problem) const {
        // Gives, for instance, "a.toml:12: speed: expected a number"; the root table has no key,
        // so that part is left out.
        throw DataError(fmt::format("{}:{}: {}{}{}", *file, position.line, key, key.empty() ? "" : ": ", problem));
    }

    template <class T>
    const T& Expect(std::string_view what) const {
        if (!std::holds_alternative<T>(value)) Fail(fmt::format("expected {}", what));
        return std::get<T>(value);
    }

    std::shared_ptr<const DataNode> Child(std::string_view name) const {
        const auto found = std::ranges::find(children, name, &DataNode::key);
        return found == children.end() ? nullptr : *found;
    }
};

namespace {

std::shared_ptr<const DataNode> Convert(const toml::node& source, std::string_view key,
                                        const std::shared_ptr<const std::string>& file) {
    auto node =
        std::make_shared<DataNode>(DataNode{.file = file, .position = source.source().begin, .key = std::string(key)});
    if (const toml::table* table = source.as_table()) {
        for (const auto& [name, child] : *table) node->children.push_back(Convert(child, name.str(), file));
        // The parser iterates a table by sorted key; ordering by source position brings back the
        // order of the file, on which `Keys` and the first unknown key reported depend.
        std::ranges::stable_sort(node->children, std::less{}, &DataNode::position);
    } else if (const toml::array* array = source.as_array()) {
        node->value = DataNode::Array{};
        for (const toml::node& item : *array) node->children.push_back(Convert(item, key, file));
    } else if (source.is_boolean()) node->value = **source.as_boolean();
    else if (source.is_integer()) node->value = **source.as_integer();
    else if (source.is_floating_point()) node->value = **source.as_floating_point();
    else if (source.is_string()) node->value = **source.as_string();
    else node->Fail("write a date or a time as text, in quotes");
    return node;
}

void RejectUnasked(const DataNode& node) {
    for (const auto& child : node.children) {
        // An array's items are never marked, so only a table's children are tested; the walk still
        // enters the items, to check tables inside them.
        if (std::holds_alternative<DataNode::Table>(node.value) && !child->asked) child->Fail("unknown key");
        RejectUnasked(*child);
    }
}

std::vector<float> Numbers(const DataValue& value, std::size_t fewest, std::size_t most) {
    auto numbers = value.As<std::vector<float>>();
    if (numbers.size() < fewest || numbers.size() > most) value.Fail(fmt::format("expected {} numbers", fewest));
    return numbers;
}

} // namespace

bool DataValue::IsArray() const { return std::holds_alternative<DataNode::Array>(node_->value); }
bool DataValue::IsTable() const { return std::holds_alternative<DataNode::Table>(node_->value); }
bool DataValue::IsText() const { return std::holds_alternative<std::string>(node_->value); }
void DataValue::Fail(std::string_view problem) const { node_->Fail(problem); }

std::vector<DataValue> DataValue::Items() const {
    node_->Expect<DataNode::Array>("an array");
    std::vector<DataValue> items;
    for (const auto& child : node_->children) items.push_back(DataValue(child));
    return items;
}

std::size_t DataValue::IndexAmong(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end())
        Fail("expected one of " + Join(std::vector<std::string>(names.begin(), names.end()), ", "));
    return found - names.begin();
}

void DataValue::Into(bool& out) const { out = node_->Expect<bool>("true or false"); }
void DataValue::Into(std::string& out) const { out = node_->Expect<std::string>("a text"); }

void DataValue::Into(int& out) const {
    const auto whole = node_->Expect<std::int64_t>("a whole number");
    // TOML integers have 64 bits: 3000000000 parses but fails here.
    if (!std::in_range<int>(whole)) Fail("the number is too large");
    out = int(whole);
}

void DataValue::Into(float& out) const {
    // `speed = 3` is stored as an integer and `speed = 3.0` as a double, so both are tried.
    const auto* whole = std::get_if<std::int64_t>(&node_->value);
    out = whole ? float(*whole) : float(node_->Expect<double>("a number"));
}

void DataValue::Into(Vec2& out) const {
    const auto numbers = Numbers(*this, 2, 2);
    out = {numbers[0], numbers[1]};
}

void DataValue::Into(Vec3& out) const {
    const auto numbers = Numbers(*this, 3, 3);
    out = {numbers[0], numbers[1], numbers[2]};
}

void DataValue::Into(Color& out) const {
    if (!IsText()) {
        const auto numbers = Numbers(*this, 3, 4);
        out = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
        return;
    }
    const auto text = As<std::string>();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // `from_chars` stops at the first character that is not a hex digit, so "#12345g" leaves it
    // short of `end` and is refused. Six digits cannot overflow `rgb`.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        Fail("expected a colour such as \"#f5b800\"");
    out = Color::Hex(int(rgb));
}

void DataValue::Into(Curve& out) const {
    std::vector<Curve::Key> keys;
    for (const Vec2 point : As<std::vector<Vec2>>()) keys.push_back({point.x, point.y});
    // Two points may share a time; only a step back, as in 0, 2, 1, fails.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) Fail("the points are not in order");
    out = Curve(std::move(keys));
}

void DataValue::Into(DataTable& out) const {
    node_->Expect<DataNode::Table>("a table");
    // Shares the node instead of copying it, so that keys asked for through `out` are marked in
    // the tree that the root will check.
    out.node_ = node_;
}

DataTable::DataTable() : node_(std::make_shared<DataNode>()) {}

DataTable DataTable::Load(std::string_view relativePath) { return Parse(DataFolder::Read(relativePath), relativePath); }

DataTable DataTable::Parse(std::string_view text, std::string_view fileName) {
    try {
        DataTable table;
        table.node_ = Convert(toml::parse(text), "", std::make_shared<const std::string>(fileName));
        return table;
    } catch (const toml::parse_error& error) {
        // Gives a syntax error the same type and form as the other faults; a `DataError` from
        // `Convert` passes through untouched.
        throw DataError(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
    }
}

// Does not mark the key: testing for it alone leaves it unknown to `RejectUnknownKeys`.
bool DataTable::Has(std::string_view key) const { return node_->Child(key) != nullptr; }

std::vector<std::string> DataTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& child : node_->children) keys.push_back(child->key);
    return keys;
}

DataValue DataTable::operator[](std::string_view key) const {
    auto child = node_->Child(key);
    if (!child) Fail(fmt::format("the key {} is missing", key));
    child->asked = true;
    return DataValue(std::move(child));
}

void DataTable::RejectUnknownKeys() const { RejectUnasked(*node_); }
void DataTable::Fail(std::string_view problem) const { node_->Fail(problem); }

} // namespace bw
