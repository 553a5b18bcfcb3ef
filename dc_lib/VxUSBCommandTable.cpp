/*
 * Holds the extension-unit command rows of each camera model as sparse lists and expands them into
 * tables indexed by position. The list functions supply only the positions a model has; the
 * constructor fills in the selector and leaves the remaining rows all zero. forModel hands out
 * shared tables, and row reads them with a bounds check. The same position can carry another
 * command or value on another model, so a row is meaningful only together with its model.
 */
#include "VxUSBCommandTable.h"

namespace {

// Row counts, not last positions: the long table runs from 0 to 103, the short one from 0 to 91,
// which is just enough for the first firmware text.
constexpr int kLongTable = 104;
constexpr int kShortTable = 92;
// Written into each filled row. As neither selector is 0, a filled row never passes for an empty
// one, even if its other values were 0.
constexpr int kSelector = 13;
constexpr int kSelectorModel12 = 5;

// Rows 86 to 91 (first firmware text) and, where present, 92 to 103 (third and second).
void appendFirmwareText(
    std::vector<VxUSBCommandTable::Entry> &entries, int firstRow, uint16_t firstCommand)
{
    // Row and command rise together: firstRow 86 with firstCommand 128 gives row 86 command 128,
    // up to row 91 command 133.
    for (int i = 0; i < 6; ++i)
        entries.push_back({ firstRow + i, uint16_t(firstCommand + i), 0 });
}

// Positions left out, such as 4, 5 and 10, become empty rows. Row 36 carries control id 38 instead
// of its own position. Rows 47 to 52 do not hold their values in rising order, unlike those of
// models 16 and 18, so the lists cannot be swapped.
std::vector<VxUSBCommandTable::Entry> model11()
{
    std::vector<VxUSBCommandTable::Entry> e = {
        { 1, 19, 0 },
        { 2, 19, 0x1103 },
        { 3, 19, 0x1102 },
        { 6, 5, 170 },
        { 7, 1, 170 },
        { 8, 4, 170 },
        { 9, 3, 170 },
        { 11, 223, 0 },
        { 12, 33, 5 },
        { 13, 33, 4 },
        { 14, 223, 0 },
        { 15, 123, 0 },
        { 16, 33, 0 },
        { 17, 33, 48 },
        { 18, 33, 32 },
        { 19, 34, 51 },
        { 20, 34, 49 },
        { 22, 34, 50 },
        { 24, 34, 19 },
        { 26, 34, 35 },
        { 28, 22, 0x1103 },
        { 29, 22, 0x1102 },
        { 31, 32, 0 },
        { 32, 32, 37 },
        { 34, 32, 53 },
        { 36, 117, 0, 38 },
        { 41, 219, 2 },
        { 42, 219, 1 },
        { 46, 231, 0 },
        { 47, 231, 0x1100 },
        { 48, 231, 0x1104 },
        { 49, 231, 0x1101 },
        { 50, 231, 0x1105 },
        { 51, 231, 0x1102 },
        { 52, 231, 0x1103 },
        { 56, 18, 0x1100 },
        { 57, 18, 0x1101 },
        { 58, 18, 0x1102 },
        { 65, 16, 0x1103 },
        { 66, 17, 0x1101 },
        { 67, 17, 0x1102 },
        { 68, 17, 0x1103 },
        { 69, 17, 0x1104 },
        { 78, 36, 0 },
        { 79, 36, 0 },
        { 80, 125, 0 },
    };
    appendFirmwareText(e, 86, 128);
    // Fills rows 92 to 97 with commands 138 to 143; rows 98 to 103 of this model's long table stay
    // empty.
    appendFirmwareText(e, 92, 138);
    return e;
}

// Uses its own command numbers, which go with its own selector: number 19 serves rows 34 and 35
// here but rows 1 to 3 on model 11. Several positions often share one command and differ only in
// the value, as rows 3, 4 and 5 do with command 9 and values 3, 2 and 1. The last row is 63, so 64
// to 91 are empty.
std::vector<VxUSBCommandTable::Entry> model12()
{
    return {
        { 1, 9, 0 },
        { 2, 9, 0 },
        { 3, 9, 3 },
        { 4, 9, 2 },
        { 5, 9, 1 },
        { 6, 28, 0 },
        { 7, 12, 1 },
        { 8, 14, 1 },
        { 9, 16, 2 },
        { 10, 16, 0 },
        { 11, 17, 0 },
        { 12, 17, 0 },
        { 13, 17, 0 },
        { 14, 17, 0 },
        { 16, 29, 0 },
        { 17, 29, 1 },
        { 18, 30, 1 },
        { 20, 21, 1 },
        { 21, 21, 0 },
        { 22, 22, 1 },
        { 23, 22, 0 },
        { 24, 23, 1 },
        { 25, 23, 0 },
        { 26, 24, 1 },
        { 27, 24, 0 },
        { 28, 20, 0 },
        { 29, 20, 1 },
        { 32, 18, 1 },
        { 33, 18, 0 },
        { 34, 19, 1 },
        { 35, 19, 0 },
        { 41, 27, 1 },
        { 42, 27, 0 },
        { 46, 26, 0 },
        { 47, 26, 0 },
        { 48, 26, 1 },
        { 49, 26, 2 },
        { 50, 26, 3 },
        { 51, 26, 4 },
        { 52, 26, 5 },
        { 56, 15, 0 },
        { 57, 15, 1 },
        { 58, 15, 2 },
        { 61, 4, 0 },
        { 62, 5, 0 },
        { 63, 6, 0 },
    };
}

// Models 15 and 20 share every row but the lamp rows and the Freeze and Capture keys.
std::vector<VxUSBCommandTable::Entry> model15And20Common()
{
    // Command 117 sits at row 38 here, while models 11, 16 and 18 have it at row 36. A row added
    // to this list reaches both models.
    std::vector<VxUSBCommandTable::Entry> e = {
        { 6, 5, 170 },
        { 7, 1, 170 },
        { 8, 4, 170 },
        { 9, 3, 170 },
        { 11, 223, 0 },
        { 12, 33, 5 },
        { 13, 33, 4 },
        { 14, 223, 0 },
        { 15, 123, 0 },
        { 16, 33, 0 },
        { 17, 33, 48 },
        { 18, 33, 32 },
        { 19, 34, 51 },
        { 20, 34, 49 },
        { 22, 34, 50 },
        { 24, 34, 19 },
        { 26, 34, 35 },
        { 31, 32, 0 },
        { 32, 32, 37 },
        { 33, 32, 0 },
        { 34, 32, 53 },
        { 35, 32, 0 },
        { 36, 226, 0 },
        { 37, 226, 0 },
        { 38, 117, 0 },
        { 41, 219, 2 },
        { 42, 219, 1 },
        { 46, 231, 0 },
        { 47, 231, 0x1100 },
        { 49, 231, 0x1101 },
        { 51, 231, 0x1102 },
        { 52, 231, 0x1103 },
        { 56, 18, 0x1100 },
        { 57, 18, 0x1101 },
        { 76, 37, 2 },
        { 77, 37, 3 },
        { 78, 36, 0 },
        { 79, 36, 0 },
        { 80, 125, 0 },
    };
    // Ends at row 91, the last position of the short table that model 20 uses. Any row above that
    // would be dropped for model 20 and kept for model 15.
    appendFirmwareText(e, 86, 128);
    return e;
}

std::vector<VxUSBCommandTable::Entry> model15()
{
    // The extra rows may be appended out of order, since the constructor places entries by
    // position. None of these five positions occurs in the common list, so nothing is overwritten.
    std::vector<VxUSBCommandTable::Entry> e = model15And20Common();
    e.push_back({ 1, 19, 0 });
    e.push_back({ 2, 19, 0x1103 });
    e.push_back({ 3, 19, 0x1102 });
    e.push_back({ 81, 38, 3 });
    e.push_back({ 82, 39, 3 });
    return e;
}

std::vector<VxUSBCommandTable::Entry> model16And18()
{
    // Rows 21, 23, 25 and 27, empty on model 11, repeat command 34 with value 51, the same pair as
    // row 19. Rows 47 to 52 hold 0x1100 to 0x1105 in order.
    std::vector<VxUSBCommandTable::Entry> e = {
        { 1, 19, 0 },
        { 2, 19, 0x1100 },
        { 3, 19, 0x1102 },
        { 4, 19, 0x1103 },
        { 6, 5, 170 },
        { 7, 1, 170 },
        { 8, 4, 170 },
        { 9, 3, 170 },
        { 11, 223, 0 },
        { 12, 33, 5 },
        { 13, 33, 4 },
        { 14, 223, 0 },
        { 15, 123, 0 },
        { 16, 33, 0 },
        { 17, 33, 48 },
        { 18, 33, 32 },
        { 19, 34, 51 },
        { 20, 34, 49 },
        { 21, 34, 51 },
        { 22, 34, 50 },
        { 23, 34, 51 },
        { 24, 34, 19 },
        { 25, 34, 51 },
        { 26, 34, 35 },
        { 27, 34, 51 },
        { 28, 22, 0x1103 },
        { 29, 22, 0x1102 },
        { 31, 32, 0 },
        { 32, 32, 37 },
        { 33, 32, 0 },
        { 34, 32, 53 },
        { 35, 32, 0 },
        { 36, 117, 0, 38 },
        { 41, 219, 2 },
        { 42, 219, 1 },
        { 46, 231, 0 },
        { 47, 231, 0x1100 },
        { 48, 231, 0x1101 },
        { 49, 231, 0x1102 },
        { 50, 231, 0x1103 },
        { 51, 231, 0x1104 },
        { 52, 231, 0x1105 },
        { 56, 18, 0x1100 },
        { 57, 18, 0x1101 },
        { 58, 18, 0x1102 },
        { 65, 16, 0x1103 },
        { 66, 17, 0x1101 },
        { 67, 17, 0x1102 },
        { 68, 17, 0x1103 },
        { 69, 17, 0x1104 },
        { 78, 36, 0 },
        { 79, 36, 0 },
        { 80, 125, 0 },
    };
    appendFirmwareText(e, 86, 128);
    appendFirmwareText(e, 92, 138);
    // The third block ends at row 98 + 5 = 103 with command 153, exactly the last position of the
    // long table.
    appendFirmwareText(e, 98, 148);
    return e;
}

} // namespace

// rows_ starts as rowCount all-zero rows, and each entry then overwrites the one at its position.
// Should two entries name the same position, the later one wins.
VxUSBCommandTable::VxUSBCommandTable(int rowCount, int selector, const std::vector<Entry> &entries)
    : rows_(size_t(rowCount))
{
    for (const Entry &entry : entries) {
        // An entry outside the table is skipped silently rather than written past the end, so a
        // new position may also need a larger row count.
        if (entry.position < 0 || entry.position >= rowCount)
            continue;
        // The default of -1 stands for "same as the position": { 36, 117, 0, 38 } gets id 38,
        // while { 38, 117, 0 } gets id 38 from its position.
        const int id = entry.controlId >= 0 ? entry.controlId : entry.position;
        rows_[size_t(entry.position)] = { id, entry.command, entry.defaultValue, selector };
    }
}

const VxUSBCommandTable *VxUSBCommandTable::forModel(int model)
{
    // All five tables are built on the first call, whichever model is asked for. Initialisation of
    // local statics is thread-safe, and the returned pointers stay valid until program exit;
    // callers must not delete them.
    static const VxUSBCommandTable table11(kLongTable, kSelector, model11());
    static const VxUSBCommandTable table12(kShortTable, kSelectorModel12, model12());
    static const VxUSBCommandTable table15(kLongTable, kSelector, model15());
    static const VxUSBCommandTable table16(kLongTable, kSelector, model16And18());
    static const VxUSBCommandTable table20(kShortTable, kSelector, model15And20Common());
    switch (model) {
    case 11:
        return &table11;
    case 12:
        return &table12;
    case 15:
        return &table15;
    // Models 16 and 18 get the same pointer, so the pointer cannot tell them apart.
    case 16:
    case 18:
        return &table16;
    case 20:
        return &table20;
    default:
        return nullptr;
    }
}

VxUSBCommandRow VxUSBCommandTable::row(int position) const
{
    // Position 92 is thus an ordinary row on model 16 but yields an empty one on model 20, whose
    // table ends at 91.
    if (position < 0 || position >= rowCount())
        return {};
    return rows_[size_t(position)];
}
