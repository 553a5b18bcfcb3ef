#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QPushButton;
class QWidget;

// The look shared by the wireless camera list and login windows: frameless windows on black,
// separators drawn as a white bottom line, the close button of the top bar.
namespace WirelessFormLook {

// Window flags, black background, hidden.
void makeWindow(QWidget *window);
// A horizontal separator named name at geometry.
QFrame *addLine(QWidget *window, const QString &name, const QRect &geometry);
// The close button ("CloseButton") at geometry with the top bar's close picture at 50 x 50.
QPushButton *addCloseButton(QWidget *window, const QRect &geometry);

} // namespace WirelessFormLook
