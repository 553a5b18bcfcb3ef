#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One row of a model's command table: the extension-unit command, its default value and the
// control selector. The control id equals the row's position and is kept for reference
// only. An all-zero row means the model has no such control.
struct VxUSBCommandRow
{
    int controlId = 0;
    uint16_t command = 0;
    uint16_t defaultValue = 0;
    int selector = 0;

    bool isEmpty() const
    {
        return controlId == 0 && command == 0 && defaultValue == 0 && selector == 0;
    }
};

// The command table of one camera model (11, 12, 15, 16, 18, 20).
class VxUSBCommandTable
{
public:
    // nullptr for a model without a table.
    static const VxUSBCommandTable *forModel(int model);

    int rowCount() const { return int(rows_.size()); }
    // The row at position; an all-zero row for a position outside the table.
    VxUSBCommandRow row(int position) const;

    // Built from the non-empty rows {position, command, default[, control id when it is not
    // the position]}, every one on selector.
    struct Entry
    {
        int position;
        uint16_t command;
        uint16_t defaultValue;
        int controlId = -1;
    };
    VxUSBCommandTable(int rowCount, int selector, const std::vector<Entry> &entries);

private:
    std::vector<VxUSBCommandRow> rows_;
};
