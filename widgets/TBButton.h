#pragma once

#include <QPushButton>
#include <QString>

// The picture push button of every tool bar and of many dialogs. Its kind, fixed at construction,
// chooses how it looks under the pointer; its state is kept by the owning form (for bar buttons 0
// normal, 1 active, 2 disabled; for the on/off switch 0 off, 1 on, 2 off and disabled, 3 on and
// disabled; for the radio picture 0 off, 1 on). Pressing, clicking and painting are QPushButton's.
class TBButton : public QPushButton
{
    Q_OBJECT

public:
    // parent is not used: the button gets its parent when the owner puts it into a layout or
    // gives it one. Every form passes id 0.
    TBButton(QWidget *parent, int kind, int id);

    int kind() const { return m_kind; }
    int id() const { return m_id; }

    int state() const { return m_state; }
    void setState(int state) { m_state = state; }

    // Shows the named picture (see ButtonPictures) and keeps its name.
    void setPicture(const QString &name);
    QString pictureName() const { return m_pictureName; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyLook(bool pointerInside);

    const int m_kind;
    const int m_id;
    int m_state = 0;
    QString m_pictureName;
};
