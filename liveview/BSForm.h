#pragma once

#include "liveview/EdgeStripForm.h"

// The strip along the main window's bottom edge (see EdgeStripForm). GUI thread only.
class BSForm : public EdgeStripForm
{
    Q_OBJECT

public:
    explicit BSForm(QWidget *parent = nullptr);

signals:
    void resizeHeight(int delta);

protected:
    void dragged(int delta) override;
};
