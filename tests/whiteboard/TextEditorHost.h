#pragma once

#include "whiteboard/items/VxTextItem.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// A text editor item being typed into in a shown, active view, so that key presses take the way
// the user's do: view, scene, focus item. Its holder is a plain graphics item (no owner).
class TextEditorHost
{
public:
    TextEditorHost()
    {
        holder = new QGraphicsRectItem(0, 0, 10, 10);
        scene.addItem(holder);
        text = new VxTextItem(holder);
        text->setDocumentMargin(18.0);
        text->setTextFont(QStringLiteral("Liberation Sans"), 20, QStringLiteral("#ff0000"), 1);
        view.resize(400, 300);
        view.show();
        QApplication::setActiveWindow(&view);
        if (!QTest::qWaitForWindowActive(&view))
            qWarning("the test view did not become active");
        text->setParameters(QStringLiteral("Status"), 2);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&view, key, modifiers);
    }
    void type(const QString &keys) { QTest::keyClicks(&view, keys); }
    QString plainText() const { return text->toPlainText(); }
    // The format of the character at index.
    QTextCharFormat formatOf(int index) const
    {
        QTextCursor cursor(text->document());
        cursor.setPosition(index + 1);
        return cursor.charFormat();
    }

    QGraphicsScene scene;
    QGraphicsView view { &scene };
    QGraphicsRectItem *holder = nullptr;
    VxTextItem *text = nullptr;
};
