#pragma once

#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;

// The palette's pictures by their names ("BMP/AnnotationWnd/ANT_Pointer_Up.bmp", the first
// system's ".\BMP\..." spelling too). Each widget keeps the name it shows in the property
// "pictureName", so a test can tell which picture a button shows without comparing pixels. A
// missing picture leaves the button or label empty.
inline constexpr char kPictureNameProperty[] = "pictureName";

QIcon paletteIcon(const QString &name);
void setButtonPicture(QPushButton *button, const QString &name);
void setLabelPicture(QLabel *label, const QString &name);
QString pictureNameOf(const QObject *widget);
