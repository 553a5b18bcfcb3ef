/*
 * Keeps the model tables and number groups as function-local statics, built on the first call and
 * then handed out by reference. The two lookups walk the network table row by row, while the
 * yes-or-no tests search the plain number lists. Those lists are written out apart from the
 * tables, so a new model has to be entered in each place that should know it.
 */
#include "ModelTables.h"

namespace ModelTables {

const QVector<UsbModelEntry> &usbModelTable()
{
    static const QVector<UsbModelEntry> table = {
        { 0, QString(), QString() },
        { 11, QStringLiteral("1D4D"), QStringLiteral("600B") },
        { 12, QStringLiteral("1D4D"), QStringLiteral("6011") },
        { 15, QStringLiteral("1D4D"), QStringLiteral("6016") },
        { 16, QStringLiteral("1D4D"), QStringLiteral("600D") },
        { 20, QStringLiteral("1D4D"), QStringLiteral("6019") },
    };
    return table;
}

const QVector<NetworkModelEntry> &networkModelTable()
{
    static const QVector<NetworkModelEntry> table = {
        { 0, QString(), 0 },
        { 13, QStringLiteral("6011"), 1 },
        { 17, QStringLiteral("600d"), 2 },
        { 19, QStringLiteral("6017"), 2 },
    };
    return table;
}

const QVector<int> &networkModels()
{
    static const QVector<int> models = { 13, 17, 19 };
    return models;
}

const QVector<int> &usbModels()
{
    static const QVector<int> models = { 11, 12, 15, 16, 18, 20 };
    return models;
}

const QVector<int> &massStorageModels()
{
    static const QVector<int> models = { 11, 16, 18 };
    return models;
}

const QVector<int> &alwaysOnModels()
{
    static const QVector<int> models = { 15, 20 };
    return models;
}

const QVector<int> &PowerControlModels()
{
    static const QVector<int> models = { 7, 11, 16, 17, 18, 19 };
    return models;
}

bool isNetworkModel(int model)
{
    return networkModels().contains(model);
}

bool isUsbModel(int model)
{
    return usbModels().contains(model);
}

bool isPowerControlModel(int model)
{
    return PowerControlModels().contains(model);
}

int networkCommandKind(int model)
{
    const QVector<NetworkModelEntry> &table = networkModelTable();
    // Skips the empty row 0. Model 17 gives 2, and a model without a row falls through to 0.
    for (int row = 1; row < table.size(); ++row) {
        if (table[row].model == model)
            return table[row].commandKind;
    }
    return 0;
}

const NetworkModelEntry *networkModelOfProductId(const QString &productId)
{
    // The pointer returned below leads into this static table, so it outlives the call and is not
    // the caller's to delete.
    const QVector<NetworkModelEntry> &table = networkModelTable();
    for (int row = 1; row < table.size(); ++row) {
        if (table[row].productId == productId)
            return &table[row];
    }
    return nullptr;
}

} // namespace ModelTables
