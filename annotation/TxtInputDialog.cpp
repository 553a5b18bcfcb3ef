/*
 * Edits one text in a window whose settings are held apart from the editor. The setters change
 * only the stored font, colour and text, and ShowTxtInputDialog copies them into the editor just
 * before showing. OK copies the edited text back and emits it, while Cancel and the close spot
 * leave the stored text alone.
 */
#include "annotation/TxtInputDialog.h"

#include "widgets/ButtonPictures.h"
#include "widgets/WindowDrag.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

void setTextBrush(QPalette &palette, const QColor &color)
{
    // All sets the active, inactive and disabled groups, so the colour stays when the window loses
    // focus.
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(color, Qt::SolidPattern));
}

} // namespace

TxtInputDialog::TxtInputDialog(QFont font, QString text, QColor color, QWidget *parent)
    : QWidget(parent)
    , myFont(font)
    , myText(text)
    , myTextColor(color)
{
    // Has to come first: the lines below use the editor and buttons it creates.
    setupUi();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint
        | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    // The fixed-size hint only speaks to one window system; X11 needs the size fixed.
    setFixedSize(568, 349);
    // Starting from the editor's own palette keeps its other colours; only the text brush is
    // replaced.
    myPalette = InputEdit->palette();
    setTextBrush(myPalette, myTextColor);
    InputEdit->setFont(myFont);
    InputEdit->setPlainText(myText);
    InputEdit->setPalette(myPalette);
    connect(txtOKButton, &QPushButton::clicked, this, &TxtInputDialog::OKButtonClick);
    connect(txtCANCELButton, &QPushButton::clicked, this, &TxtInputDialog::CANCELButtonClick);
    myFreezeState = false;
}

TxtInputDialog::~TxtInputDialog() = default;

void TxtInputDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TxtInputDialog"));
    resize(568, 349);

    // Created first, so the editor and buttons made after it lie above the background.
    TxtInputImage = new QLabel(this);
    TxtInputImage->setObjectName(QStringLiteral("TxtInputImage"));
    TxtInputImage->setGeometry(0, 0, 570, 350);
    TxtInputImage->setPixmap(
        ButtonPictures::pixmap(QStringLiteral("BMP/AnnotationWnd/TEXT_BK.bmp")));
    TxtInputImage->setScaledContents(true);

    InputEdit = new QPlainTextEdit(this);
    InputEdit->setObjectName(QStringLiteral("InputEdit"));
    InputEdit->setGeometry(17, 29, 541, 290);

    // Both buttons differ only in name, place and picture; the icon size equals the 61 x 21
    // geometry.
    const auto button = [this](const char *name, QRect geometry, const char *picture) {
        auto *created = new QPushButton(this);
        created->setObjectName(QLatin1String(name));
        created->setGeometry(geometry);
        created->setFlat(true);
        created->setFont(QFont(QStringLiteral("Tahoma"), 8));
        created->setIconSize(QSize(61, 21));
        QIcon icon;
        icon.addPixmap(ButtonPictures::pixmap(QLatin1String(picture)), QIcon::Normal, QIcon::Off);
        created->setIcon(icon);
        return created;
    };
    txtOKButton
        = button("txtOKButton", QRect(420, 323, 61, 21), "BMP/AnnotationWnd/TEXT_OK_button_Up.bmp");
    txtCANCELButton = button(
        "txtCANCELButton", QRect(491, 323, 61, 21), "BMP/AnnotationWnd/TEXT_Cancel_button_Up.bmp");

    setWindowTitle(QCoreApplication::translate("TxtInputDialog", "TxtInputDialog"));
    TxtInputImage->setText(QString());
    txtOKButton->setText(QString());
    txtCANCELButton->setText(QString());
}

void TxtInputDialog::SetTextFont(QFont font)
{
    myFont = font;
}

void TxtInputDialog::SetTextColor(QColor color)
{
    myTextColor = color;
    setTextBrush(myPalette, color);
}

void TxtInputDialog::SetText(QString text)
{
    myText = text;
}

void TxtInputDialog::ShowTxtInputDialog()
{
    // Overwrites whatever the editor still holds, so text typed before a Cancel does not come
    // back.
    InputEdit->setFont(myFont);
    InputEdit->setPlainText(myText);
    InputEdit->setPalette(myPalette);
    show();
}

void TxtInputDialog::OKButtonClick()
{
    // Stored before the signal, so a slot that calls text() already reads the new value.
    myText = InputEdit->toPlainText();
    emit UpdateText(myText);
    close();
}

void TxtInputDialog::CANCELButtonClick()
{
    close();
}

void TxtInputDialog::setFreezeState(bool freeze)
{
    myFreezeState = freeze;
}

bool TxtInputDialog::inCloseSpot(QPoint point)
{
    // A spot of 15 x 13 pixels: (556, 22) closes the window, (557, 22) starts a drag.
    return point.x() >= 542 && point.x() <= 556 && point.y() >= 10 && point.y() <= 22;
}

void TxtInputDialog::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (inCloseSpot(event->pos())) {
        // Returns before the drag, so a press on the spot never moves the window.
        close();
        return;
    }
    startWindowDrag(this, myMover);
}
