/*
 * Builds the forms that lie over the picture, connects them, and clears the thumbnail cache of old
 * files. InitialChildForms makes the annotation layer first, because the other forms are created
 * on it, and connects them only once they exist. Tracked forms set their member to null when they
 * are destroyed, so the getters can return null and callers have to check. stopTrackingBuiltForms
 * ends that tracking. The cache cleaning is independent of the forms and works on a folder and a
 * point in time.
 */
#include "annotation/AnnotationForm.h"
#include "annotation/PaintForm.h"
#include "liveview/AboutForm.h"
#include "liveview/LHTBForm.h"
#include "liveview/LTBForm.h"
#include "liveview/PreviewForm.h"
#include "liveview/ProcessForm.h"
#include "liveview/RHTBForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordForm.h"
#include "liveview/RecordTimerForm.h"
#include "liveview/SearchWindowForm.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/optionform_4k.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>

// The forms over the picture and the window's temporary folder.

void PreviewForm::InitialChildForms()
{
    // Every form over the picture lives on the annotation layer's window.
    m_pPaintForm = new PaintForm(this);
    m_pRTBForm = new RTBForm(m_pPaintForm);
    m_pRHTBForm = new RHTBForm(m_pPaintForm);
    m_pRecordForm = new RecordForm(m_pPaintForm);
    m_pRecordTimerForm = new RecordTimerForm(m_pPaintForm);
    m_pLHTBForm = new LHTBForm(m_pPaintForm);
    m_pLTBForm = new LTBForm(m_pPaintForm);
    m_pProcessForm = new ProcessForm(m_pPaintForm);
    m_pAnnotationForm = new AnnotationForm(m_pPaintForm);
    m_pSearchWindowForm = new SearchWindowForm(m_pPaintForm);
    m_pSearchWindowForm->hide();
    m_pRTSPIPWirelessForm = new RTSPIPWirelessForm(m_pPaintForm);
    m_pRTSPIPWirelessForm->hide();
    m_pRTSPWirelessAccountForm = new RTSPWirelessAccountForm(m_pPaintForm);
    m_pRTSPWirelessAccountForm->hide();

    // A form deleted by someone else is not used again.
    const auto forget = [this](QWidget *form, auto **member) {
        // The lambda keeps the address of the member, not its value, so it clears whatever the
        // member holds when the form dies. With the window as context, the connection also ends
        // with the window.
        connect(form, &QObject::destroyed, this, [member] { *member = nullptr; });
    };
    forget(m_pRTBForm, &m_pRTBForm);
    forget(m_pRHTBForm, &m_pRHTBForm);
    forget(m_pLHTBForm, &m_pLHTBForm);
    forget(m_pLTBForm, &m_pLTBForm);
    forget(m_pSearchWindowForm, &m_pSearchWindowForm);
    forget(m_pRTSPIPWirelessForm, &m_pRTSPIPWirelessForm);
    forget(m_pRTSPWirelessAccountForm, &m_pRTSPWirelessAccountForm);

    createExitFullScreenPanel();

    m_pRTBForm->ConnectLeftRightButton();
    m_pRHTBForm->tabButton()->setIconSize(QSize(16, 124));
    m_pLHTBForm->tabButton()->setIconSize(QSize(16, 124));
    m_pLTBForm->ConnectLeftRightButton();

    m_pRHTBForm->show();
    m_pRTBForm->show();
    m_pRecordForm->hide();
    m_pRecordTimerForm->hide();
    m_pLHTBForm->show();
    m_pLTBForm->show();
    m_pProcessForm->hide();
    m_pAnnotationForm->hide();

    // Needs the forms above. On a first run the Ethernet panel does not exist yet at this point,
    // so its connections are made separately below.
    makeBuilderConnections();

    // An existing panel is kept, since connecting it again would run every slot twice. Once the
    // panel is destroyed its member is null, and the next call builds a new one.
    if (!m_pNV900EthernetSettingForm) {
        m_pNV900EthernetSettingForm = new NV900EthernetSettingForm(m_pPaintForm);
        NV900EthernetSettingForm *form = m_pNV900EthernetSettingForm;
        m_NetworkCamera.setPanel(form);
        m_Connections.append(connect(form, &NV900EthernetSettingForm::closeNV900SettingForm, this,
            &PreviewForm::CloseSettingForm));
        m_Connections.append(connect(form, &NV900EthernetSettingForm::StopPreview_4K, this,
            &PreviewForm::signal_StopPreview_4K));
        m_Connections.append(connect(this, &PreviewForm::UpdateFormSizeGloab, form,
            &NV900EthernetSettingForm::slot_UpdateFormSizeGloab));
        m_Connections.append(connect(this, &PreviewForm::SignalSetEthernetCommend, form,
            &NV900EthernetSettingForm::setEthernetCommend));
        // Connects two forms directly, so m_pLTBForm must have been made before.
        m_Connections.append(connect(form, &NV900EthernetSettingForm::signal_ClickHWFactorySet,
            m_pLTBForm, &LTBForm::ShowSearchWindow));
        form->hide();
        forget(form, &m_pNV900EthernetSettingForm);
    }
}

void PreviewForm::createExitFullScreenPanel()
{
    // Qt::Tool makes the panel a window of its own although it has a parent, so it floats over the
    // annotation layer instead of being clipped to it.
    m_pExitFullWidget = new QWidget(
        m_pPaintForm, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    auto *layout = new QHBoxLayout(m_pExitFullWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pExitFullButton = new TBButton(m_pExitFullWidget, 0, 0);
    m_pExitFullButton->setIcon(ButtonPictures::icon(QStringLiteral("BMP/TopBar/restore_N.png")));
    m_pExitFullButton->setIconSize(QSize(58, 55));
    // Keeps the keyboard focus where it was when the button is clicked.
    m_pExitFullButton->setFocusPolicy(Qt::NoFocus);
    m_pExitFullButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pExitFullButton->setStyleSheet(QStringLiteral("QPushButton:flat { border: none; }"));
    m_pExitFullButton->setFlat(true);
    layout->addWidget(m_pExitFullButton);
    // The style sheet below selects by this name, so the black background applies to the panel and
    // not to the button inside it.
    m_pExitFullWidget->setObjectName(QStringLiteral("exitFullWidget"));
    m_pExitFullWidget->setStyleSheet(
        QStringLiteral("QWidget#exitFullWidget{background-color:#000000;}"));
    // The same size as the icon; with the layout's margins at 0 the button fills the panel.
    m_pExitFullWidget->setFixedSize(58, 55);
    m_pExitFullWidget->hide();
}

void PreviewForm::setPictureGeometry(int resolutionId, float ratio, int width, int height)
{
    // Only stores the values and resizes nothing. MTBCloseThumbnail later shapes the window from
    // the stored image size.
    m_nResolutionIndex = resolutionId;
    m_fRatio = ratio;
    m_nImageWidth = width;
    m_nImageHeight = height;
}

// ---- The forms the window made ----

void PreviewForm::stopTrackingBuiltForms()
{
    // Has to name every form passed to forget in InitialChildForms. A form left out would still
    // write to its member when it is destroyed.
    const QList<QObject *> forms
        = { m_pRTBForm, m_pRHTBForm, m_pLHTBForm, m_pLTBForm, m_pSearchWindowForm,
              m_pRTSPIPWirelessForm, m_pRTSPWirelessAccountForm, m_pNV900EthernetSettingForm };
    // Members that are already null are skipped. The disconnect removes every connection from the
    // form's destroyed signal to this window, not just the one made by forget.
    for (QObject *form : forms)
        if (form)
            disconnect(form, &QObject::destroyed, this, nullptr);
}

AboutForm *PreviewForm::aboutForm() const
{
    return m_pAboutForm;
}

optionform_4k *PreviewForm::optionForm() const
{
    return m_pOptionForm;
}

RTBForm *PreviewForm::rtbForm() const
{
    return m_pRTBForm;
}

RHTBForm *PreviewForm::rhtbForm() const
{
    return m_pRHTBForm;
}

LHTBForm *PreviewForm::lhtbForm() const
{
    return m_pLHTBForm;
}

LTBForm *PreviewForm::ltbForm() const
{
    return m_pLTBForm;
}

SearchWindowForm *PreviewForm::searchWindowForm() const
{
    return m_pSearchWindowForm;
}

RTSPIPWirelessForm *PreviewForm::rtspIPWirelessForm() const
{
    return m_pRTSPIPWirelessForm;
}

RTSPWirelessAccountForm *PreviewForm::rtspWirelessAccountForm() const
{
    return m_pRTSPWirelessAccountForm;
}

NV900EthernetSettingForm *PreviewForm::nv900EthernetSettingForm() const
{
    return m_pNV900EthernetSettingForm;
}

// ---- Temporary folder ----

QString PreviewForm::tempThumbnailFolder()
{
    return kx::platform::AppPaths::thumbnailCacheFolder();
}

void PreviewForm::CleanTempThumbnailFolder()
{
    CleanTempThumbnailFolder(tempThumbnailFolder(), QDateTime::currentDateTime());
}

int PreviewForm::CleanTempThumbnailFolder(const QString &folder, const QDateTime &now)
{
    // Asked before preparePrivateFolder, which may create the folder. exists() follows a link and
    // is false for a dangling one, so links are asked for separately. The result decides between
    // -1, for something present that could not be prepared, and 0.
    const bool existed = QFileInfo(folder).exists() || QFileInfo(folder).isSymLink();
    if (!kx::platform::AppPaths::preparePrivateFolder(folder))
        return existed ? -1 : 0;
    if (!existed)
        return 0;
    int removed = 0;
    // Hidden files are included, while links and subfolders are left alone.
    const QFileInfoList files
        = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &file : files) {
        // daysTo counts changes of date, not spans of 24 hours. A file read on the 1st at 23:00 is
        // kept through the 2nd (1 day) and goes from midnight of the 3rd (2 days). Without a valid
        // read time the count is 0 and the file stays. A file that cannot be removed is not
        // counted.
        if (file.lastRead().daysTo(now) > 1 && QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}
