#pragma once

#include "annotation/classic/EBoxItem.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <memory>

class QGraphicsTextItem;
class QMenu;
class TxtInputDialog;

// The classic text: its text in its font inside the margin s, sized to the measured text, with a
// rotate handle and a text dialog of its own that a double click asks for.
class ETextObject : public QObject, public EBoxItem<QGraphicsItem>
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    enum { Type = UserType + 104 };

    ETextObject(int flag, QMenu *itemMenu, qreal z, qreal x, qreal y, qreal w, qreal h, qreal size,
        qreal penWidth, qreal transparency, QColor colour, qreal angle, QFont font, QString text);
    ~ETextObject() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // The extra width e and height f the first measuring adds for the margin s.
    static QSizeF measureAllowance(qreal size);

    QString text() const { return myText; }
    QFont font() const { return myFont; }
    TxtInputDialog *inputDialog() const { return myTxtInputDialog; }

signals:
    void ShowTxtInputDialog();

public slots:
    void UpdateText(QString text);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QSizeF measuredText() const;

    QMenu *myItemMenu;
    qreal myPenWidth;
    qreal myTransparency;
    QColor myColor;
    QFont myFont;
    QString myText;
    // Never shown: lays the text out to measure it.
    std::unique_ptr<QGraphicsTextItem> myMeasure;
    TxtInputDialog *myTxtInputDialog;
};
