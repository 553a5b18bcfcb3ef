/*
 * Fetches pictures by name from ButtonPictures; the setters store the name beside the picture, so
 * pictureNameOf returns the last name set here.
 */
#include "annotation/PalettePictures.h"

#include "widgets/ButtonPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>

QIcon paletteIcon(const QString &name)
{
    return ButtonPictures::icon(name);
}

void setButtonPicture(QPushButton *button, const QString &name)
{
    button->setIcon(ButtonPictures::icon(name));
    button->setProperty(kPictureNameProperty, name);
}

void setLabelPicture(QLabel *label, const QString &name)
{
    label->setPixmap(ButtonPictures::pixmap(name));
    label->setProperty(kPictureNameProperty, name);
}

// Gives an empty string for a null widget or one without a name.
QString pictureNameOf(const QObject *widget)
{
    return widget ? widget->property(kPictureNameProperty).toString() : QString();
}
