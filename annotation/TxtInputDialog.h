#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

class IWindowMover;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The text entry of text annotations: a small frameless, always-on-top, application-modal window
// with a plain-text editor, OK and Cancel, a close spot in its top right corner, and a drag
// anywhere else that moves it. Its owner keeps its font and colour current and opens it through
// ShowTxtInputDialog(); OK hands the text on through UpdateText.
class TxtInputDialog : public QWidget
{
    Q_OBJECT
public:
    TxtInputDialog(QFont font, QString text, QColor color, QWidget *parent = nullptr);
    ~TxtInputDialog() override;

    // The editor takes these at the next opening.
    void SetTextFont(QFont font);
    void SetTextColor(QColor color);
    void SetText(QString text);

    QFont textFont() const { return myFont; }
    QColor textColor() const { return myTextColor; }
    QString text() const { return myText; }
    bool freezeState() const { return myFreezeState; }

    // The close spot, in dialog pixels (both bounds included).
    static bool inCloseSpot(QPoint point);
    // Who moves the window on a drag; null (the default) is the window system.
    void setWindowMover(IWindowMover *mover) { myMover = mover; }

    QLabel *TxtInputImage = nullptr;
    QPlainTextEdit *InputEdit = nullptr;
    QPushButton *txtOKButton = nullptr;
    QPushButton *txtCANCELButton = nullptr;

signals:
    void UpdateText(QString text);
    void GDIUpdateText(QString text, int x, int y);

public slots:
    void ShowTxtInputDialog();
    void OKButtonClick();
    void CANCELButtonClick();
    void setFreezeState(bool freeze);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setupUi();

    QFont myFont;
    QString myText;
    QColor myTextColor;
    QPalette myPalette;
    bool myFreezeState = false;
    IWindowMover *myMover = nullptr;
};
