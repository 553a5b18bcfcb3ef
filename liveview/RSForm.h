#pragma once

#include "liveview/EdgeStripForm.h"

// The strip along the main window's right edge (see EdgeStripForm). GUI thread only.
class RSForm : public EdgeStripForm
{
    Q_OBJECT

public:
    explicit RSForm(QWidget *parent = nullptr);

signals:
    void resizeWidth(int delta);

protected:
    void dragged(int delta) override;
};
