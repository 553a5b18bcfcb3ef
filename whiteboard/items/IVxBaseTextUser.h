#pragma once

#include <QObject>
#include <QRectF>
#include <QString>

// What a rich-text editor item (VxTextItem) needs of the whiteboard item that owns it: the text
// box, and any shape that carries a text label. The editor reaches its owner only through these
// four operations.
class IVxBaseTextUser
{
public:
    virtual ~IVxBaseTextUser() = default;

    // A property of the whole owner changed ("currentFormat" when the caret's format moved).
    virtual void notifyPropertyChange(const QString &name) = 0;
    // The owner's bounding box, in its item coordinates.
    virtual QRectF boundingBox() = 0;
    // The text's layout rectangle may have changed: the owner refits itself around it.
    virtual void textRectChanged(QRectF textRect) = 0;
    // The owner as a QObject: the editor connects its document to the owner's sltTextChanged().
    virtual QObject *asQObject() = 0;
};

Q_DECLARE_INTERFACE(IVxBaseTextUser, "IVxBaseTextUser")
