/*
 * Shows a piece of text in a box whose size follows from the text, and lets a double click ask for
 * a dialog to edit it. The hidden myMeasure lays out the text, and the constructor and
 * UpdateText() turn its size into the box's width and height. An edit returns through the dialog's
 * UpdateText signal, which stores the text, resizes the box and repaints the scene.
 */
#include "annotation/classic/ETextObject.h"

#include "annotation/TxtInputDialog.h"
#include "annotation/classic/ClassicHandles.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>

ETextObject::ETextObject(int, QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h,
    qreal size, qreal penWidth, qreal transparency, QColor colour, qreal angle, QFont font,
    QString text)
    : EBoxItem(EBoxFrame::Layout::Boxed, w, h, size, ClassicLook::framePen(Qt::white, Qt::DotLine))
    , myItemMenu(itemMenu)
    , myPenWidth(penWidth)
    , myTransparency(transparency)
    , myColor(colour)
    , myFont(font)
    , myText(text)
    , myMeasure(std::make_unique<QGraphicsTextItem>())
    , myTxtInputDialog(new TxtInputDialog(font, text, colour))
{
    ClassicItem::setUp(this, z);
    setPos(x, y);
    myBox.setAngle(angle);
    myBox.addHandle(new ETextResizeFocus(this, 8, size));
    myBox.addProperty(new EProperty(this, 0, size));

    const QSizeF measured = measuredText();
    const QSizeF allowance = measureAllowance(size);
    myBox.setWidth(measured.width() + size + allowance.width());
    // This replaces the w and h given to the base. At size 14, text measuring 80 by 20 gives a
    // width of 80 + 14 + 3 = 97 and a height of 20 + 35 + 0 = 55.
    myBox.setHeight(measured.height() + size * 2.5 + allowance.height());

    connect(this, &ETextObject::ShowTxtInputDialog, myTxtInputDialog,
        &TxtInputDialog::ShowTxtInputDialog);
    connect(myTxtInputDialog, &TxtInputDialog::UpdateText, this, &ETextObject::UpdateText);
}

ETextObject::~ETextObject()
{
    // The dialog is created without a parent, so this object owns it and must delete it.
    delete myTxtInputDialog;
}

QSizeF ETextObject::measureAllowance(qreal size)
{
    if (size == 14)
        return { 3, 0 };
    if (size == 28)
        return { 12, 9 };
    if (size == 42)
        return { 24, 15 };
    // The sizes are matched exactly, so any other value, even a small one such as 10, gets this
    // largest allowance.
    return { 36, 21 };
}

QSizeF ETextObject::measuredText() const
{
    myMeasure->setFont(myFont);
    myMeasure->setPlainText(myText);
    return myMeasure->boundingRect().size();
}

void ETextObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        ClassicLook::outlinePen(ClassicLook::faded(myColor, myTransparency), myPenWidth));
    painter->setFont(myFont);
    painter->drawText(myBox.drawingRect(), Qt::AlignLeft, myText);
    myBox.refresh();
}

void ETextObject::UpdateText(QString text)
{
    myText = text;
    myTxtInputDialog->SetText(text);
    const QSizeF measured = measuredText();
    const qreal size = myBox.margin();
    // No allowance is added here: text 80 wide with a margin of 14 gives 94.
    myBox.setWidth(measured.width() + size);
    myBox.setHeight(measured.height() + size * 2.5);
    if (scene())
        scene()->update();
}

// The empty handler leaves the event accepted, so the scene does not offer it to items underneath.
void ETextObject::contextMenuEvent(QGraphicsSceneContextMenuEvent *) { }

void ETextObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    emit ShowTxtInputDialog();
}
