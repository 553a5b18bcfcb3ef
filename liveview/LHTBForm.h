#pragma once

#include "liveview/BarTabForm.h"

// The tab beside the left tool bar (see BarTabForm). GUI thread only.
class LHTBForm : public BarTabForm
{
    Q_OBJECT

public:
    explicit LHTBForm(QWidget *parent = nullptr);

signals:
    void hiddenLeftTab(bool hide);

public slots:
    void LHiddenButtonclicked();
    void LHiddenMousePress();
    void LHiddenMouseRelease();
    void LHiddenState(bool full);
    void LCloseHiddenState(bool close);

protected:
    int anchorXFor(int x, int width) const override;
    QRect placement(bool fullScreen) const override;
    void announce(bool barHidden) override;
};
