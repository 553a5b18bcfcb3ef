#pragma once

#include <QLabel>

// A label that lights up under the pointer and reports press and release with its id (the
// entries of the source chooser). While the owner has cleared the enabled flag, a label with
// id 0 reports nothing; labels with other ids always report.
class SWLabel : public QLabel
{
    Q_OBJECT

public:
    SWLabel(QWidget *parent, int id);

    int id() const { return m_id; }
    int enableFlag() const { return m_enableFlag; }
    void setEnableFlag(int flag) { m_enableFlag = flag; }

signals:
    void ReleaseState(int id);
    void PressState(int id);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool reports() const { return m_enableFlag != 0 || m_id != 0; }

    const int m_id;
    int m_enableFlag = 1;
};
