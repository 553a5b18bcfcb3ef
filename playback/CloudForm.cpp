/*
 * Lays out the share menu as a column of picture buttons between two strips and turns clicks into
 * signals; the uploading and mailing are left to whoever is connected. A service button stores its
 * number, 0 for the drive and 1 for the file store, then asks for the upload window and reports
 * the bar button as pressed. The owner calls UpdateFormSize() with its height to place the menu.
 */
#include "playback/CloudForm.h"

#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kFlatStyle = "QPushButton:flat { border: none; }";
// The e-mail-only menu is 82 high; each service button under it adds a button's height and the
// menu grows upward, its lower edge staying above the bar.
constexpr int kMenuHeight = 82;
// Matches the icon height UpdateFormSize() gives the buttons; change both together.
constexpr int kButtonHeight = 55;

TBButton *menuButton(QWidget *parent, const char *picture, const QString &toolTip)
{
    auto *button = new TBButton(parent, 14, 0);
    button->setParent(parent);
    button->setFlat(true);
    button->setStyleSheet(QLatin1String(kFlatStyle));
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(115, 104));
    button->setPicture(QLatin1String(picture));
    button->setToolTip(toolTip);
    return button;
}

QPushButton *strip(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setIconSize(QSize(115, 26));
    button->setFlat(true);
    button->setStyleSheet(QLatin1String(kFlatStyle));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CloudForm::CloudForm(QWidget *parent)
    : QWidget(parent)
{
    m_pEmailButton = menuButton(this, ":/BMP/BottmBar/mail_N.png", tr("E-mail"));
    m_pDriveButton = menuButton(this, ":/BMP/BottmBar/drive_N.png", tr("Cloud drive"));
    m_pStorageButton = menuButton(this, ":/BMP/BottmBar/upload_N.png", tr("Cloud file store"));
    m_pSocialButton = menuButton(this, ":/BMP/BottmBar/share_N.png", tr("Social network"));
    // It is a child of the form but not in the layout, so unless hidden it would appear over the
    // menu's top left corner.
    m_pSocialButton->hide();
    m_pTopStrip = strip(this);
    m_pBottomStrip = strip(this);
    m_pBottomStrip->setIcon(ButtonPictures::icon(QStringLiteral(":/BMP/BottmBar/drop_down.png")));

    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(palette);
    // A child widget does not paint its palette's window colour by itself; without this the black
    // would not show.
    setAutoFillBackground(true);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTopStrip);
    m_pLayout->addWidget(m_pEmailButton);
    m_pLayout->addWidget(m_pDriveButton);
    m_pLayout->addWidget(m_pStorageButton);
    m_pLayout->addWidget(m_pBottomStrip);

    connect(m_pEmailButton, &QPushButton::clicked, this, &CloudForm::EmailButtonClicked);
    connect(m_pDriveButton, &QPushButton::clicked, this, &CloudForm::Button1Press);
    // Without this the file store's upload window could not be reached.
    connect(m_pStorageButton, &QPushButton::clicked, this, &CloudForm::Button2Press);
}

CloudForm::~CloudForm() = default;

void CloudForm::UpdateFormSize(int, int height)
{
    // Two service buttons sit under the e-mail button. For a height of 800 the top is int(661.5) -
    // 110 = 551 and the menu is 192 high, so it ends at 743, just above 800 - 56 = 744. A further
    // button needs the factor raised.
    const int grown = 2 * kButtonHeight;
    setGeometry(62, int((height - 56) - 82.5) - grown, 60, kMenuHeight + grown);
    for (TBButton *button : { m_pEmailButton, m_pDriveButton, m_pStorageButton })
        button->setIconSize(QSize(58, 55));
    m_pTopStrip->setIconSize(QSize(58, 13));
    m_pBottomStrip->setIconSize(QSize(58, 13));
}

void CloudForm::showCloudForm(bool show)
{
    if (show)
        this->show();
    else
        close();
}

void CloudForm::Button1Press()
{
    m_nService = 0;
    emit ShowCloudUploadForm(0);
    emit ChangeCloudFormBtnState(true);
}

void CloudForm::Button2Press()
{
    m_nService = 1;
    emit ShowCloudUploadForm(1);
    emit ChangeCloudFormBtnState(true);
}

// The slot without an argument shares its name with the signal and asks again for the service
// chosen last, or the drive when none has been chosen; the int argument selects the signal.
void CloudForm::ShowCloudUploadForm()
{
    emit ShowCloudUploadForm(m_nService);
    emit ChangeCloudFormBtnState(true);
}
