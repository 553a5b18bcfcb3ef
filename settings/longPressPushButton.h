#pragma once

#include <QPushButton>

class QTimer;

// A button that reports a press at once and its release 500 ms after the mouse was let go, so a
// movement started by a short click still runs a moment. A press during those 500 ms is not
// reported again, but its release restarts the 500 ms. While the dynamic property "isEnable" is
// false a new press is not reported; a press already reported always gets its release.
// Replaces QPushButton's own press handling: no clicked signal, no pressed look.
class longPressPushButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kReleaseDelayMs = 500;

    explicit longPressPushButton(QWidget *parent = nullptr);
    ~longPressPushButton() override;

    QTimer *releaseTimer() const { return mReleaseTimer; }
    // Whether a new press would be reported (no press is waiting for its release).
    bool acceptsPress() const { return mAcceptPress; }

signals:
    void signal_Pressed();
    void signal_Released();

public slots:
    void slot_AcceptReleaseEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool logicallyEnabled() const;

    QTimer *mReleaseTimer = nullptr;
    bool mAcceptPress = true;
};
