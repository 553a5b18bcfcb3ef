/*
 * Builds a 500 by 320 tool window that offers picture sources and reports the choice as a model
 * number. An entry is a picture button with a text label laid over it, both found by the same
 * index. A press on a connected label runs through PressState() and modelForEntry() to choose(),
 * which emits the signals and closes the window; the named press slots call choose() directly. The
 * main window's size is shared state: the update slots store it, and slot_UpdateFormSizeGloab()
 * centres the form with it.
 */
#include "liveview/SearchWindowForm.h"

#include "CameraModels.h"
#include "platform/Log.h"
#include "widgets/ButtonPictures.h"
#include "widgets/SWLabel.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

const char kWhiteLabelStyle[] = "color: white; background-color: rgba(39, 199, 187,100);";
const char kGreyLabelStyle[] = "color: gray; background-color: rgba(39, 199, 187,100);";
const char kLineStyle[] = "border-color: rgba(255, 255, 255,0);\nborder-bottom-color : "
                          "white;\nborder-width : 1.2px;\nborder-style:inset;";

const char kUsbNormal[] = "BMP/SearchWnd/search_usb_N.png";
const char kUsbDisabled[] = "BMP/SearchWnd/search_usb_D.png";
const char kWirelessNormal[] = "BMP/SearchWnd/search_wireless_N.png";
const char kServerNormal[] = "BMP/SearchWnd/search_server_N.png";
const char kServerDisabled[] = "BMP/SearchWnd/search_server_D.png";

// Device model numbers a choice sends: USB camera, wireless camera, image-sharing client.
constexpr int kUsbModel = CameraModel::NoCamera; // the controller finds the USB camera
constexpr int kWirelessModel = CameraModel::RV300;
constexpr int kSharingModel = CameraModel::ImageSharing;

int modelForEntry(int id)
{
    switch (id) {
    case 0:
        return kUsbModel;
    case 1:
        return kWirelessModel;
    case 2:
        return kSharingModel;
    default:
        // PressState() drops negative results, so a model number given to an entry must not be
        // negative.
        return -1;
    }
}

// The name sits at position 40 of 50 blanks, which puts it near the middle of the wide label.
QString paddedEntryText(const QString &name)
{
    // Inserting overwrites nothing: "USB Document Camera", 19 characters, becomes 40 blanks, the
    // name and 10 more blanks, 69 characters in all.
    return QString(50, QLatin1Char(' ')).insert(40, name);
}

void addLine(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    line->setStyleSheet(QString::fromLatin1(kLineStyle));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(0);
    line->setMidLineWidth(1);
}

} // namespace

SearchWindowForm::SearchWindowForm(QWidget *parent)
    : QWidget(parent)
{
    // Must run first, because it creates m_groupBox, the parent of the entry widgets below.
    buildLayout();

    struct Entry
    {
        int y;
        const char *picture;
        const char *text;
        const char *style;
    };
    // The array order fixes the entry ids. QT_TR_NOOP only marks the texts for translation; tr()
    // looks them up when the labels are filled.
    const Entry entries[kEntryCount] = {
        { 70, kUsbNormal, QT_TR_NOOP("USB Document Camera"), kWhiteLabelStyle },
        { 150, kWirelessNormal, QT_TR_NOOP("Wireless Document Camera"), kWhiteLabelStyle },
        { 230, kServerDisabled, QT_TR_NOOP("Image Sharing Server"), kGreyLabelStyle },
    };
    QFont labelFont(QStringLiteral("Arial"), 10);
    for (int id = 0; id < kEntryCount; ++id) {
        const Entry &entry = entries[id];
        const QRect geometry(40, entry.y, 401, 61);

        auto *button = new QPushButton(m_groupBox);
        button->setFlat(true);
        button->setGeometry(geometry);
        button->setIconSize(QSize(401, 104));
        // Stored before setEntryPicture() runs, which reaches the button through this array.
        m_buttons[id] = button;
        setEntryPicture(id, QString::fromLatin1(entry.picture));

        // Created after the button with the same geometry, so it is stacked on top. PressState()
        // and ReleaseState() read the number they receive as this id.
        auto *label = new SWLabel(m_groupBox, id);
        label->setGeometry(geometry);
        label->setFont(labelFont);
        label->setStyleSheet(QString::fromLatin1(entry.style));
        label->setText(paddedEntryText(tr(entry.text)));
        m_labels[id] = label;
    }
    m_buttons[0]->setObjectName(QStringLiteral("USBButton"));
    m_buttons[1]->setObjectName(QStringLiteral("WirelessButton"));
    m_buttons[2]->setObjectName(QStringLiteral("ServerButton"));
    m_labels[0]->setObjectName(QStringLiteral("USBLabel"));
    m_labels[1]->setObjectName(QStringLiteral("WirelessLabel"));
    m_labels[2]->setObjectName(QStringLiteral("ServerLabel"));

    // The server entry stays out of reach: its label reports nothing to this form.
    m_buttons[2]->setEnabled(false);
    m_labels[2]->setEnableFlag(0);
    for (int id = 0; id < 2; ++id) {
        // These connections are matched by text at run time: a renamed slot would still compile
        // here, but the connection would fail with a warning.
        connect(m_labels[id], SIGNAL(PressState(int)), this, SLOT(PressState(int)));
        connect(m_labels[id], SIGNAL(ReleaseState(int)), this, SLOT(ReleaseState(int)));
    }

    // A tool window is top level even with a parent, so its later geometry is in screen
    // coordinates.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(black);
    setAutoFillBackground(true);
    hide();
}

void SearchWindowForm::buildLayout()
{
    setObjectName(QStringLiteral("SearchWindowForm"));
    // slot_UpdateFormSizeGloab() repeats this size and its halves, 250 and 160, so change them
    // together.
    resize(500, 320);
    setStyleSheet(QString());
    setWindowTitle(tr("StatusForm"));

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(10, 10, 480, 300);
    m_groupBox->setStyleSheet(QStringLiteral("border-style:inset;"));
    m_groupBox->setTitle(QString());

    auto *title = new QLabel(m_groupBox);
    title->setObjectName(QStringLiteral("label"));
    title->setGeometry(40, 5, 401, 40);
    QFont titleFont(QStringLiteral("Arial"), 14);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setAlignment(Qt::AlignCenter);
    title->setText(tr("Search Window"));

    // Within this method the local name hides QWidget::close().
    auto *close = new QPushButton(m_groupBox);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setGeometry(440, 10, 30, 30);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(QStringLiteral(
        "color: white;\nbackground-color: rgba(255, 255, 255,0);\nborder-radius: 5px;"));
    close->setIcon(ButtonPictures::icon(QStringLiteral("BMP/TopBar/close_btn_N.png")));
    close->setIconSize(QSize(50, 50));
    connect(close, SIGNAL(clicked()), this, SLOT(CloseSearchWindow()));

    addLine(m_groupBox, "line", QRect(13, 35, 455, 16));
    addLine(m_groupBox, "line_2", QRect(50, 120, 381, 20));
    addLine(m_groupBox, "line_3", QRect(50, 205, 381, 16));
}

QPushButton *SearchWindowForm::entryButton(int id) const
{
    // Ids outside 0 to 2 give null, so callers must check the result.
    return id >= 0 && id < kEntryCount ? m_buttons[id] : nullptr;
}

SWLabel *SearchWindowForm::entryLabel(int id) const
{
    return id >= 0 && id < kEntryCount ? m_labels[id] : nullptr;
}

// Does not check id: the constructor's loop, the range test in ReleaseState() and the fixed 0 in
// SWUSBButtonState() keep it valid.
void SearchWindowForm::setEntryPicture(int id, const QString &name)
{
    m_buttons[id]->setIcon(ButtonPictures::icon(name));
    // Kept so that the current picture can be read back without comparing pixels.
    m_buttons[id]->setProperty("pictureName", name);
}

// With direct connections, listeners hear the close signal first, then the model, while the form
// has not yet been closed. The bool overload of CloseButtonclick is not emitted here, unlike in
// CloseSearchWindow().
void SearchWindowForm::choose(int model)
{
    emit CloseButtonclick();
    emit ChangDeviceModel(model);
    close();
}

void SearchWindowForm::UpdateOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void SearchWindowForm::UpdateSearchWindowFormPos(
    double offsetX, double offsetY, double posX, double posY, int width, int height)
{
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_posX = posX;
    m_posY = posY;
    m_mainWidth = width;
    m_mainHeight = height;
}

void SearchWindowForm::USBButtonPress()
{
    choose(kUsbModel);
}

// Does not move the form; the size takes effect at the next slot_UpdateFormSizeGloab() call.
void SearchWindowForm::UpdateFormSize(int width, int height)
{
    m_mainWidth = width;
    m_mainHeight = height;
}

void SearchWindowForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    // A pure move sends -1 for the size; the last known size of the main window stays.
    if (width > 0 && height > 0) {
        m_mainWidth = width;
        m_mainHeight = height;
    }
    // Puts the form's centre on the main window's centre. A window at (100, 50) sized 1000 by 700
    // gives x = 100 + 500 - 250 = 350 and y = 50 + 350 - 160 = 240.
    setGeometry(x + m_mainWidth / 2 - 250, y + m_mainHeight / 2 - 160, 500, 320);
}

// Despite the name, true shows the form and false hides it.
void SearchWindowForm::HiddenState(bool show)
{
    qCDebug(kxLiveView, "SearchWindowForm::HiddenState() %d", show ? 1 : 0);
    if (!show) {
        hide();
        return;
    }
    setHidden(false);
    // SWUSBButtonState() changes the flag but not the text colour, so the USB label's colour is
    // brought up to date here on showing.
    m_labels[0]->setStyleSheet(
        QString::fromLatin1(m_labels[0]->enableFlag() ? kWhiteLabelStyle : kGreyLabelStyle));
}

void SearchWindowForm::CloseSearchWindow()
{
    // Hidden before the signals go out, so a directly connected slot already finds the form
    // hidden. Both overloads are emitted, which reaches listeners of either signature.
    hide();
    emit CloseButtonclick(false);
    emit CloseButtonclick();
}

void SearchWindowForm::StreamingButtonPress()
{
    choose(kSharingModel);
}

void SearchWindowForm::WirelessButtonPress()
{
    choose(kWirelessModel);
}

void SearchWindowForm::PressState(int id)
{
    const int model = modelForEntry(id);
    if (model < 0)
        return;
    choose(model);
}

void SearchWindowForm::ReleaseState(int id)
{
    static const char *const normalPictures[kEntryCount]
        = { kUsbNormal, kWirelessNormal, kServerNormal };
    if (id < 0 || id >= kEntryCount)
        return;
    // Restores the normal picture for the entry, whatever picture was set before.
    setEntryPicture(id, QString::fromLatin1(normalPictures[id]));
}

// Keeps the picture, the label's flag and the button in step. The label's flag matters most for
// the text, since HiddenState() picks the colour from it.
void SearchWindowForm::SWUSBButtonState(bool enabled)
{
    setEntryPicture(0, QString::fromLatin1(enabled ? kUsbNormal : kUsbDisabled));
    m_labels[0]->setEnableFlag(enabled ? 1 : 0);
    m_buttons[0]->setEnabled(enabled);
}
