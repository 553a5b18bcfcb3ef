/*
 * Builds the window around a baseCameraSettingForm and carries the camera reads and commands its
 * owner delegates to it. Reads go from DC_Recv into the panel, commands from a change handler to
 * the camera, and the logged ones report through logControlResult. The owner sets the initialising
 * flag before a refill and clears it afterwards. The output-size choice lives both in g_RegIniInfo
 * and in the settings file, and storeResolution writes the two together.
 */
#include "settings/ModelFormFrame.h"

#include "DC_Recv.h"
#include "platform/Log.h"
#include "settings/baseCameraSettingForm.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

namespace {

constexpr int kCodecH264 = 1;
constexpr int kNoCameraObject = -252;
// The library's longest version text and its terminator.
constexpr int kFirmwareTextSize = 21;
constexpr int kCodecMjpeg = 4;

void blockingWait(int milliseconds)
{
    // A negative pause would become a huge unsigned one in the cast, so it is dropped along with
    // 0.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace

ModelFormFrame::ModelFormFrame(QWidget *form, const QString &formName, const QString &frameName)
    : m_form(form)
{
    form->setObjectName(formName);
    // Qt::Tool makes the form a window of its own even when it has a parent, so followWindow
    // places it in screen coordinates.
    form->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The selector matches the object name set above and limits the style to this widget; a plain
    // QWidget rule would reach the child widgets too.
    form->setStyleSheet(QStringLiteral("QWidget#%1{background-color:transparent;}").arg(formName));
    form->setAttribute(Qt::WA_TranslucentBackground);

    auto *formLayout = new QVBoxLayout(form);
    formLayout->setSpacing(0);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(form);
    frame->setObjectName(frameName);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1{background-color: rgba(0,0,0,150);}").arg(frameName));
    formLayout->addWidget(frame);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_panel = new baseCameraSettingForm(form);
    frameLayout->addWidget(m_panel);

    form->resize(baseCameraSettingForm::kWidth, baseCameraSettingForm::kHeight);
    form->hide();
}

void ModelFormFrame::show()
{
    m_form->show();
    m_form->raise();
}

void ModelFormFrame::close(const std::function<void()> &announceClose)
{
    if (m_closing)
        return;
    // Set before the announcement, because a receiver may answer with another close request, which
    // then returns at once. Cleared at the end so that the next showing can be closed.
    m_closing = true;
    m_form->close();
    if (announceClose)
        announceClose();
    m_closing = false;
}

void ModelFormFrame::followWindow(int x, int y, int width, int height)
{
    if (width > 0 && height > 0) {
        m_lastWidth = width;
        m_lastHeight = height;
    }
    // With the window at x 100, 1280 wide, and a panel 400 wide, the left edge is 100 + 440 = 540.
    // Until a size has been reported both sides are 0, which centres the form on the point x, y.
    m_form->setGeometry(x + (m_lastWidth - baseCameraSettingForm::kWidth) / 2,
        y + (m_lastHeight - baseCameraSettingForm::kHeight) / 2, baseCameraSettingForm::kWidth,
        baseCameraSettingForm::kHeight);
}

void ModelFormFrame::wait(int milliseconds) const
{
    if (m_wait)
        m_wait(milliseconds);
    else
        blockingWait(milliseconds);
}

void ModelFormFrame::setWait(Wait wait)
{
    m_wait = std::move(wait);
}

QStringList ModelFormFrame::outputSizeItems(const std::list<DC_VideoFormat> &formats)
{
    QStringList items;
    for (const DC_VideoFormat &format : formats) {
        QString codec;
        // Other codecs get no entry, so a list position counts kept formats only: of H264, another
        // codec and MJPEG, MJPEG is at position 1. The stored choice is such a position.
        if (format.codec == kCodecH264)
            codec = QStringLiteral("H264");
        else if (format.codec == kCodecMjpeg)
            codec = QStringLiteral("MJPEG");
        else
            continue;
        // 1920x1080 in H264 at a rate of 29.97 reads "H264, 1920x1080, 29.97fps"; a rate of 30
        // shows no decimals.
        items << QStringLiteral("%1, %2x%3, %4fps")
                     .arg(codec)
                     .arg(format.width)
                     .arg(format.height)
                     .arg(QString::number(format.frameRate, 'g', 6));
    }
    return items;
}

void ModelFormFrame::fillOutputSizes(const std::list<DC_VideoFormat> &formats, bool direct)
{
    const QStringList items = outputSizeItems(formats);
    const int stored = g_RegIniInfo.Resolution;
    if (direct) {
        QComboBox *combo = m_panel->outputSizeComboBox();
        combo->clear();
        for (const QString &item : items)
            combo->addItem(QIcon(), item, QVariant());
        // A stored 5 with three entries selects nothing, yet 5 is still written back, so a shorter
        // list does not lose the choice.
        combo->setCurrentIndex(stored < combo->count() ? stored : -1);
    } else {
        m_panel->setOutputSizeList(items, stored);
    }
    // The stored choice is written back on every fill, also unchanged.
    SetIniData_Standard(
        "BASIC_INFO", "Resolution", QByteArray::number(stored).constData(), settingsFolderString());
}

void ModelFormFrame::storeResolution(int index)
{
    SetIniData_Standard(
        "BASIC_INFO", "Resolution", QByteArray::number(index).constData(), settingsFolderString());
    g_RegIniInfo.Resolution = index;
}

void ModelFormFrame::logControlResult(int result, const QString &name)
{
    if (!g_RegIniInfo.DebugMode)
        return;
    // Other results, such as kNotSent (-246), pass silently.
    if (result == 0)
        qCDebug(kxApp).noquote() << name + QStringLiteral(" set success");
    else if (result == -252)
        qCDebug(kxApp).noquote() << name + QStringLiteral(" cannot get filter !!!");
    else if (result == -3)
        qCDebug(kxApp).noquote() << name + QStringLiteral(" set fail !!!");
}

int ModelFormFrame::loggedCommand(const QString &name, const std::function<int(DC_Recv &)> &command)
{
    if (m_initialising)
        return kNotSent;
    const int result = m_camera ? command(*m_camera) : kNotSent;
    logControlResult(result, name);
    return result;
}

void ModelFormFrame::loggedRead(QComboBox *combo, int offset, const QString &name,
    int noCameraResult, const std::function<int(DC_Recv &, int *)> &read)
{
    if (!m_camera) {
        logControlResult(noCameraResult, name);
        return;
    }
    int value = 0;
    const int result = read(*m_camera, &value);
    // A changed selection makes the combo box emit, so the caller keeps the initialising flag set
    // during its reads.
    if (result == 0)
        combo->setCurrentIndex(value + offset);
    logControlResult(result, name);
}

void ModelFormFrame::loggedPanModeRead(int panningValue, const QString &name)
{
    if (!m_camera) {
        logControlResult(kNoCameraObject, name);
        return;
    }
    int panMode = -1;
    const int result = m_camera->getPanMode(&panMode);
    // The camera does not rotate while it pans.
    if (result == 0)
        m_panel->setRotateEnabled(panMode != panningValue);
    logControlResult(result, name);
}

int ModelFormFrame::loggedAutoWhiteBalance()
{
    const int result = m_camera ? m_camera->setAutoWhitebalanceTrigger() : kNoCameraObject;
    logControlResult(result, m_panel->awbButton()->objectName());
    return result;
}

int ModelFormFrame::showFirmwareVersion()
{
    if (!m_camera)
        return kNotSent;
    // Zeroed and one byte larger than needed, so the string ends even if the call writes nothing;
    // the firmware line then becomes empty.
    char version[kFirmwareTextSize + 1] = {};
    int length = 0;
    const int result = m_camera->getFWVersion(version, &length);
    m_panel->setFWVersionText(QString::fromLatin1(version));
    return result;
}
