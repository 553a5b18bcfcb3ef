// Whiteboard JSON, as a drawing's record or a pasted one arrives: an ink stroke (pen and brush)
// read from the object (VxPrimitiveItemImpl::fromJSONObj with its "Width", "BoundingBox", "Angle"
// ... and the stroke's "Color" and "XY", VxStrokesItem::pointsFromXY), then written back, measured
// and drawn into a small picture. Caps: the points an "XY" text holds (pairs of its numbers).
#include "FuzzPaint.h"
#include "FuzzSupport.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    kx::fuzz::ensureApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kx::fuzz::bytes(data, size);
    const QString text = QString::fromUtf8(bytes);
    // The points of an "XY" text: never more than the text has pairs of numbers.
    if (VxStrokesItem::pointsFromXY(text).size() > size_t(text.count(QLatin1Char(',')) / 2 + 1))
        std::abort();

    QJsonObject record = QJsonDocument::fromJson(bytes).object();
    if (record.isEmpty())
        return 0;
    for (const char *type : { "ZtSmoothStroke", "ZtBrushStroke" }) {
        VxStrokesSmoothV1 stroke(QString::fromLatin1(type));
        stroke.fromJSONObj(record);
        QJsonObject back;
        stroke.toJSONObj(back);
        (void)stroke.boundingRect();
        (void)stroke.shape();
        kx::fuzz::paintSmall(stroke);
    }
    return 0;
}
