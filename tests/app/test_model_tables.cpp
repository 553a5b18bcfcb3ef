// The model tables' look-ups: rows 1 to 3 of the network table only, product ids compared with
// their case.

#include "app/ModelTables.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelTables, NetworkLookups)
{
    struct Case
    {
        QString productId;
        int model; // 0: no row
        int commandKind;
    } byProduct[] = {
        { "6011", 13, 1 },
        { "600d", 17, 2 },
        { "6017", 19, 2 },
        { "600D", 0, 0 },
        { "", 0, 0 },
        { "600b", 0, 0 },
    };
    for (const Case &item : byProduct) {
        SCOPED_TRACE(item.productId.toStdString());
        const NetworkModelEntry *row = ModelTables::networkModelOfProductId(item.productId);
        EXPECT_EQ(row ? row->model : 0, item.model);
        EXPECT_EQ(row ? row->commandKind : 0, item.commandKind);
    }
    EXPECT_EQ(ModelTables::networkCommandKind(13), 1);
    EXPECT_EQ(ModelTables::networkCommandKind(19), 2);
    EXPECT_EQ(ModelTables::networkCommandKind(0), 0);
    EXPECT_EQ(ModelTables::networkCommandKind(11), 0);
}

TEST(ModelTables, Groups)
{
    for (int model = 0; model <= 21; ++model) {
        SCOPED_TRACE(model);
        EXPECT_EQ(ModelTables::isUsbModel(model),
            model == 11 || model == 12 || model == 15 || model == 16 || model == 18 || model == 20);
        EXPECT_EQ(ModelTables::isNetworkModel(model), model == 13 || model == 17 || model == 19);
        EXPECT_EQ(ModelTables::isPowerControlModel(model),
            model == 7 || model == 11 || model == 16 || model == 17 || model == 18 || model == 19);
    }
    // The USB table has no row for model 18, which the camera library knows.
    for (const UsbModelEntry &row : ModelTables::usbModelTable())
        EXPECT_NE(row.model, 18);
}

} // namespace
