#pragma once

#include "engine/scene/template.h"

// The lists of the interface: one row from a template for each item.
namespace bw {

/// Takes a row out of sight and out of the layout at once, and destroys it later in the tick. A row may do this to
/// itself from its own click.
void RemoveRow(Object& row);
/// Removes every child of `container` but the first `kept`.
void ClearRows(Object& container, int kept = 0);

/// A new last row, at the container's origin and scale whatever its template says; answers the `Row` component on
/// its root.
template <class Row>
Row& AddRow(const Template& rowTemplate, Object& container) {
    Object& row = rowTemplate.Instantiate(container);
    row.transform().SetLocalPosition(kZero);
    row.transform().SetLocalScale(kOne);
    return *row.template Get<Row>();
}

/// Rows that are made on demand, hidden when they are not needed, and used again.
template <class Row>
class RowPool {
public:
    void HideAll() {
        for (const Ref<Row> row : rows_) row->object().SetActive(false);
        shown_ = 0;
    }

    /// Shows the first row that is hidden, or a new one.
    Row& ShowNext(const Template& rowTemplate, Object& container) {
        if (shown_ == Count(rows_)) rows_.push_back(AddRow<Row>(rowTemplate, container));
        Row& row = *rows_[shown_++];
        row.object().SetActive(true);
        return row;
    }

    int shown() const { return shown_; }

private:
    RefList<Row> rows_;
    int shown_ = 0;
};

} // namespace bw
