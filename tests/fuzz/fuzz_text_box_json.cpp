// A text box's JSON as a drawing's record or a pasted copy brings it (VxTextBoxItem::fromJSONObj):
// the item keys it keeps ("BoundingBox", "Angle", ...), its rich text ("TextHtml") and its audio
// in both forms ("copyFlag" with "copyPath" and "text_AudioMd5"; the older "AudioPath" with
// "document"), then written back, measured and drawn into a small picture. Caps: the box's
// maximum size (3000 x 3000); an audio only as a 32-digit id or a path inside the document's
// folder.
#include "FuzzPaint.h"
#include "FuzzSupport.h"
#include "whiteboard/items/VxTextBoxItem.h"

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
    QJsonObject record = QJsonDocument::fromJson(kx::fuzz::bytes(data, size)).object();
    if (record.isEmpty())
        return 0;
    VxTextBoxItem box(QStringLiteral("ZtTextBoard"));
    box.fromJSONObj(record);

    // Whatever the record said, an audio kept is one the box may play.
    const QString play = box.getParameters(QStringLiteral("TextPlay")).toString();
    if (!play.isEmpty() && play != QLatin1String("textChange")
        && !VxTextBoxItem::isDocumentPath(play))
        std::abort();
    QJsonObject back;
    box.toJSONObj(back);
    const QString id = back.value(QStringLiteral("text_AudioMd5")).toString();
    if (!id.isEmpty() && !VxTextBoxItem::isAudioId(id))
        std::abort();

    (void)box.boundingRect();
    (void)box.shape();
    kx::fuzz::paintSmall(box);
    return 0;
}
