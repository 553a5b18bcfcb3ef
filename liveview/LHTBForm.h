#pragma once

#include <QWidget>

class TBButton;

// The small tab beside the left tool bar that folds the bar away and back. It has three states:
// bar shown, bar hidden (by a click or by full screen) and closed; closed wins over full screen
// and is left only by LCloseHiddenState(false). GUI thread only.
class LHTBForm : public QWidget
{
    Q_OBJECT

public:
    explicit LHTBForm(QWidget *parent = nullptr);

    TBButton *tabButton() const { return m_button; }
    bool isBarHidden() const { return m_barHidden; }
    bool isClosed() const { return m_closed; }

signals:
    void hiddenLeftTab(bool hide);

public slots:
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);
    void LHiddenButtonclicked();
    void LHiddenMousePress();
    void LHiddenMouseRelease();
    void LHiddenState(bool full);
    void LCloseHiddenState(bool close);

private:
    void place();

    TBButton *m_button = nullptr;
    bool m_barHidden = false;
    bool m_hiddenByClick = false;
    bool m_closed = false;
    int m_anchorX = 0;
    int m_anchorY = 0;
    int m_width = 0;
    int m_height = 0;
};
