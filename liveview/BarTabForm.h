#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class TBButton;

// The small tab beside a tool bar that folds the bar away and back: the shared part of LHTBForm
// and RHTBForm, which place it on their side and name its slots and signal. It has three states:
// bar shown, bar hidden (by a click or by full screen) and closed; closed wins over full screen
// and is left only by the close slot with false. GUI thread only.
class BarTabForm : public QWidget
{
    Q_OBJECT

public:
    TBButton *tabButton() const { return m_button; }
    bool isBarHidden() const { return m_barHidden; }
    bool isClosed() const { return m_closed; }

public slots:
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);

protected:
    // buttonKind: the TBButton kind; pictureStem: the tab picture without "_N.png" / "_P.png".
    BarTabForm(int buttonKind, const QString &pictureStem, QWidget *parent);

    // Where the tab goes for the window at x (left edge) of the given width.
    virtual int anchorXFor(int x, int width) const = 0;
    // The tab's geometry in its current state; fullScreen: placed by the full-screen switch.
    virtual QRect placement(bool fullScreen) const = 0;
    // Tells the bar whether to hide.
    virtual void announce(bool barHidden) = 0;

    // The steps of the side's slots.
    void toggle();
    void showPressed();
    void showReleased();
    void followFullScreen(bool full);

    void place(bool fullScreen = false);

    TBButton *m_button = nullptr;
    bool m_barHidden = false;
    bool m_hiddenByClick = false;
    bool m_closed = false;
    int m_anchorX = 0;
    int m_anchorY = 0;
    int m_width = 0;
    int m_height = 0;

private:
    const QString m_pictureStem;
};
