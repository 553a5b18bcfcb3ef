#pragma once

#include <QWidget>

class TBButton;

// The small tab beside the right tool bar that folds the bar away and back; the mirror of
// LHTBForm, placed from the main window's right edge. GUI thread only.
class RHTBForm : public QWidget
{
    Q_OBJECT

public:
    explicit RHTBForm(QWidget *parent = nullptr);

    TBButton *tabButton() const { return m_button; }
    bool isBarHidden() const { return m_barHidden; }
    bool isClosed() const { return m_closed; }

signals:
    void hiddenRightTab(bool hide);

public slots:
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);
    void RHiddenButtonclicked();
    void RHiddenMousePress();
    void RHiddenMouseRelease();
    void RHiddenState(bool full);
    void RCloseHiddenState(bool close);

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
