#pragma once

class QWidget;

// Panels that open over the live picture paint all of themselves: black behind everything, white
// texts. Without it a child panel, or a window whose background is left to the toolkit, lets the
// moving picture show through and its texts cannot be read.
namespace PanelLook {

// Black window background in every colour group, filled by the toolkit; white window texts.
void paintOwnBackground(QWidget *panel);

} // namespace PanelLook
