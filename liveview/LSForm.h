#pragma once

#include "liveview/EdgeStripForm.h"

// The strip along the main window's left edge (see EdgeStripForm). GUI thread only.
class LSForm : public EdgeStripForm
{
    Q_OBJECT

public:
    explicit LSForm(QWidget *parent = nullptr);

signals:
    void resizeWidth(int delta);

protected:
    void dragged(int delta) override;
};
