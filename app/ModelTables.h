#pragma once

#include <QString>
#include <QVector>

// The program's fixed tables of camera models: USB and network ids per model number, and the
// groups of model numbers that the forms test.

// One row of the USB model table, upper-case hex ids.
struct UsbModelEntry
{
    int model;
    QString vendorId;
    QString productId;
};

// One row of the network model table, lower-case hex product id. Command kind 1 selects the
// wireless camera's CGI register commands, 2 the network camera's command client, 0 neither.
struct NetworkModelEntry
{
    int model;
    QString productId;
    int commandKind;
};

namespace ModelTables {

// Row 0 of both tables is empty. The USB table is kept for reference: cameras on USB are
// identified by the camera library, and usbModels() is the list the forms test.
const QVector<UsbModelEntry> &usbModelTable();
const QVector<NetworkModelEntry> &networkModelTable();

// The groups.
const QVector<int> &networkModels(); // 13, 17, 19
const QVector<int> &usbModels(); // 11, 12, 15, 16, 18, 20
const QVector<int> &massStorageModels(); // 11, 16, 18
const QVector<int> &alwaysOnModels(); // 15, 20
const QVector<int> &PowerControlModels(); // 7, 11, 16, 17, 18, 19

bool isNetworkModel(int model);
bool isUsbModel(int model);
bool isPowerControlModel(int model);

// The command kind of model in rows 1 to 3 of the network table, 0 when it is not there.
int networkCommandKind(int model);
// The row (1 to 3) of the network table whose product id equals productId, case-sensitive;
// nullptr when none does.
const NetworkModelEntry *networkModelOfProductId(const QString &productId);

} // namespace ModelTables
