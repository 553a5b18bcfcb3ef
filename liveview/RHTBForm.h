#pragma once

#include "liveview/BarTabForm.h"

// The tab beside the right tool bar (see BarTabForm). GUI thread only.
class RHTBForm : public BarTabForm
{
    Q_OBJECT

public:
    explicit RHTBForm(QWidget *parent = nullptr);

signals:
    void hiddenRightTab(bool hide);

public slots:
    void RHiddenButtonclicked();
    void RHiddenMousePress();
    void RHiddenMouseRelease();
    void RHiddenState(bool full);
    void RCloseHiddenState(bool close);

protected:
    int anchorXFor(int x, int width) const override;
    QRect placement(bool fullScreen) const override;
    void announce(bool barHidden) override;
};
