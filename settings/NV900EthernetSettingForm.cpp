/*
 * Runs the settings panel for a camera reached over HTTP: a control maps to a numbered row of a
 * command table, sent through one NV900_EthernetCommend. A list is read through its base row, and
 * a choice in it is sent as base plus position. Showing the form opens a channel if there is none,
 * reads the camera into the panel and then lets changes through; mLoading makes the change
 * handlers send nothing while it is set. A time-out or network error ends the reading for that
 * showing, and the form appears all the same.
 */
#include "settings/NV900EthernetSettingForm.h"

#include "netcam/EthernetCommandRow.h"
#include "netcam/NV900_EthernetCommend.h"
#include "platform/Log.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QUrl>
#include <cstring>

namespace {

constexpr int kImageModesOfModel19 = 3;

QStringList autoExposureTexts()
{
    return { NV900EthernetSettingForm::tr("Off"), NV900EthernetSettingForm::tr("On") };
}

QStringList photoTextTexts()
{
    return { NV900EthernetSettingForm::tr("Photo"), NV900EthernetSettingForm::tr("Text"),
        NV900EthernetSettingForm::tr("Gray") };
}

// Model 19 has no microscope mode.
QStringList imageModeTexts(int model)
{
    QStringList texts { NV900EthernetSettingForm::tr("Normal"),
        NV900EthernetSettingForm::tr("Film"), NV900EthernetSettingForm::tr("Slide"),
        NV900EthernetSettingForm::tr("Microscope") };
    // Normal, Film and Slide remain, at the same positions as in the full list, so the same row
    // numbers serve either model.
    if (model == 19)
        texts = texts.mid(0, kImageModesOfModel19);
    return texts;
}

} // namespace

NV900EthernetSettingForm::NV900EthernetSettingForm(QWidget *parent)
    : QWidget(parent)
    , m_frame(this, QStringLiteral("NV900EthernetSettingForm"), QStringLiteral("rv500mainframe"))
{
    baseCameraSettingForm *base = panel();
    // The size row only displays what the camera reports: its change signal is not connected
    // either.
    base->disableOutputSize();
    connect(base, &baseCameraSettingForm::signal_ClickAWB, this,
        &NV900EthernetSettingForm::autoWhiteBalanceMouseUp);
    connect(base, &baseCameraSettingForm::signal_RotateChanged, this,
        &NV900EthernetSettingForm::rotateComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_PhotoTextChanged, this,
        &NV900EthernetSettingForm::imageStateComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_ImageModeChanged, this,
        &NV900EthernetSettingForm::imageModeComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_AutoExposureChanged, this,
        &NV900EthernetSettingForm::autoExposureComboBoxOnChange);
    connect(base, &baseCameraSettingForm::signal_ClickFactoryReset, this,
        &NV900EthernetSettingForm::factoryResetMouseUp);
}

NV900EthernetSettingForm::~NV900EthernetSettingForm() = default;

QStringList NV900EthernetSettingForm::rotateTexts()
{
    const QString degree(QChar(0x00B0));
    // The order is bound to the command table: a position is added to kRotateBase on a change and
    // taken from the reply on a read, so Flip has to stay at 2 and the last HDMI entry at 5.
    return { tr("0") + degree, tr("180") + degree, tr("Flip"), tr("Mirror"),
        tr("0") + degree + tr(" (HDMI 90") + degree + tr(")"),
        tr("0") + degree + tr(" (HDMI 270") + degree + tr(")") };
}

void NV900EthernetSettingForm::setEthernetCommend(const NV900DeviceInfo_t *login)
{
    // The pointer is cleared before login is tested, so a null login leaves no channel and later
    // commands return kNoChannel. The time-out is kept in the form and handed to each new channel.
    delete mEthernetCommend;
    mEthernetCommend = nullptr;
    if (!login)
        return;
    mEthernetCommend
        = new NV900_EthernetCommend(this, login->address, login->userName, login->password);
    mEthernetCommend->setTimeoutMs(m_timeoutMs);
}

bool NV900EthernetSettingForm::unreachable(int result)
{
    // Just these two count as silence; after another error readCamera goes on to its next read.
    return result == NV900_EthernetCommend::TimedOut
        || result == NV900_EthernetCommend::NetworkError;
}

int NV900EthernetSettingForm::query(int number, QVariantMap *reply)
{
    if (!mEthernetCommend)
        return kNoChannel;
    return mEthernetCommend->sendCommand(ethernetCommandRow(number), reply);
}

int NV900EthernetSettingForm::setCommend(int number)
{
    qCDebug(kxApp) << "NV900EthernetSettingForm::setCommend"
                   << "commend: " << number;
    if (!mEthernetCommend)
        return kNoChannel;
    const int result = mEthernetCommend->sendCommandWithValue(ethernetCommandRow(number));
    // The signals go out only once the camera has accepted the reset; a failed one leaves the
    // preview alone.
    if (result == 0 && number == kFactoryResetRow) {
        emit StopPreview_4K();
        emit signal_ClickHWFactorySet();
    }
    return result;
}

int NV900EthernetSettingForm::getCommend(int number, char *name)
{
    QVariantMap reply;
    const int result = query(number, &reply);
    if (result != 0)
        return result;
    bool valid = false;
    // The position comes under "current" or, failing that, under "value"; if neither holds a
    // number, the index is 0.
    int index = reply.value(QStringLiteral("current")).toInt(&valid);
    if (!valid)
        index = reply.value(QStringLiteral("value")).toInt();
    // The name only picks the list to fill. With a null or unknown name the query is still sent
    // and 0 returned, but no list changes.
    const QByteArray which(name ? name : "");
    baseCameraSettingForm *base = panel();
    if (which == "autoExposure")
        base->setAutoExposureList(autoExposureTexts(), index);
    else if (which == "rotate")
        base->setRotateList(rotateTexts(), index, true);
    else if (which == "imageState")
        base->setPhotoTextList(photoTextTexts(), index);
    else if (which == "imageMode")
        base->setImageModeList(imageModeTexts(m_model), index, true);
    return 0;
}

int NV900EthernetSettingForm::getRangeValue(int *out, int number)
{
    QVariantMap reply;
    const int result = query(number, &reply);
    if (result == 0 && out) {
        // out needs room for three ints: current, min, max. A key absent from the reply gives 0,
        // and a failed query leaves out as it was.
        out[0] = reply.value(QStringLiteral("current")).toInt();
        out[1] = reply.value(QStringLiteral("min")).toInt();
        out[2] = reply.value(QStringLiteral("max")).toInt();
    }
    return result;
}

int NV900EthernetSettingForm::setRangeValue(int value, int number)
{
    if (!mEthernetCommend)
        return kNoChannel;
    const EthernetCommandRow *command = ethernetCommandRow(number);
    if (!command)
        return NV900_EthernetCommend::NetworkError;
    // A row of its own carries the value: the table's row stays as it is.
    const QByteArray text = QByteArray::number(value);
    // withValue points into the bytes of text, so text has to be a local that lives through the
    // send. A value of 55 goes out as "55".
    const EthernetCommandRow withValue { command->number, command->id, command->path,
        text.constData() };
    return mEthernetCommend->sendCommandWithValue(&withValue);
}

int NV900EthernetSettingForm::getBrightnessValue(int *out)
{
    return getRangeValue(out, kBrightnessReadRow);
}

int NV900EthernetSettingForm::setBrightnessValue(int value)
{
    return setRangeValue(value, kBrightnessWriteRow);
}

int NV900EthernetSettingForm::getLamp(int *out)
{
    QVariantMap reply;
    const int result = query(kLampQueryRow, &reply);
    if (result == 0 && out)
        *out = reply.value(QStringLiteral("value")).toInt();
    return result;
}

int NV900EthernetSettingForm::setLamp(int number)
{
    if (!mEthernetCommend)
        return kNoChannel;
    const EthernetCommandRow *command = ethernetCommandRow(number);
    // The id check keeps other rows, such as the factory reset, from being sent as a lamp command.
    // The row's own value is sent, so the caller picks the lamp setting by row number.
    if (!command || !command->id || std::strcmp(command->id, "Lamp") != 0)
        return kNotALampRow;
    return mEthernetCommend->sendCommandWithValue(command);
}

int NV900EthernetSettingForm::setAutoTuneTrigger()
{
    if (!mEthernetCommend)
        return kNoChannel;
    return mEthernetCommend->sendCommandWithValue(ethernetCommandRow(kAutoTuneRow));
}

// Needs an open channel: mEthernetCommend is used unchecked here, and nv900SettingFormShow tests
// it before the call.
void NV900EthernetSettingForm::readCamera()
{
    baseCameraSettingForm *base = panel();
    // A camera that did not answer in time is not asked again during this showing: the lists
    // keep their values and the firmware line says so.
    bool dead = false;
    // Passes a result through and remembers a silent camera in dead. Later requests test dead
    // first, so one time-out is waited for, not one per read.
    auto step = [&dead](int result) {
        if (unreachable(result))
            dead = true;
        return result;
    };

    QByteArray body;
    const QUrl url = NV900_EthernetCommend::urlFor(
        m_login.address, QStringLiteral("/cgi-bin/Discover.cgi"), QByteArray());
    if (step(mEthernetCommend->httpGet(&body, url)) == 0) {
        QVariantMap values;
        if (mEthernetCommend->parseDiscoverJson(body, &values) == 0)
            mEthernetCommend->discoverValuesToStrings(values, &mDiscoverValues);
    }
    mLoading = true;
    // mDiscoverValues keeps its contents when Discover fails, so an earlier size is shown again.
    // With 1920, 1080 and 30 the entry reads "H264, 1920x1080, 30fps".
    base->setOutputSizeList({ QStringLiteral("H264, %1x%2, %3fps")
                                    .arg(mDiscoverValues.value(QStringLiteral("vidresw")),
                                        mDiscoverValues.value(QStringLiteral("vidresh")),
                                        mDiscoverValues.value(QStringLiteral("vidfrrt"))) },
        0);
    char autoExposure[] = "autoExposure";
    char rotate[] = "rotate";
    char imageState[] = "imageState";
    char imageMode[] = "imageMode";
    if (!dead)
        step(getCommend(kAutoExposureBase, autoExposure));
    if (!dead)
        step(getCommend(kRotateBase, rotate));
    if (!dead)
        step(getCommend(kPhotoTextBase, imageState));
    if (!dead && step(getRangeValue(mFocusRange, kFocusRangeRow)) == 0)
        mLoading = false;
    if (!dead) {
        // Has to follow the rotate list, which is filled as enabled; a reply of 1 greys the row,
        // another value frees it.
        QVariantMap reply;
        if (step(query(kPanModeRow, &reply)) == 0)
            base->setRotateEnabled(reply.value(QStringLiteral("value")).toInt() != 1);
    }
    QString firmware = QStringLiteral("NA");
    if (!dead) {
        QVariantMap reply;
        if (step(query(kFirmwareRow, &reply)) == 0)
            firmware = reply.value(QStringLiteral("value")).toString();
    }
    base->setFWVersionText(firmware);
    if (!dead)
        step(getCommend(kImageModeBase, imageMode));
}

void NV900EthernetSettingForm::nv900SettingFormShow(const NV900DeviceInfo_t *login, int model)
{
    m_model = model;
    if (login) {
        m_login = *login;
        if (!mEthernetCommend)
            setEthernetCommend(login);
    }
    // Without a login the camera is not asked, and the panel appears with the values it already
    // holds.
    if (login && mEthernetCommend)
        readCamera();

    // The image-mode list is the model's even when the camera did not answer this time and the
    // list is left from a showing for the other model. It is refilled through the panel, so the
    // camera hears nothing of it: a mode the model does not offer selects nothing.
    QComboBox *modes = panel()->imageModeComboBox();
    const QStringList modeTexts = imageModeTexts(model);
    // Comparing lengths is enough, as the texts come in two lengths: 3 for model 19, else 4.
    // Coming from another model to 19 with Microscope selected, 4 differs from 3 and position 3 no
    // longer exists. An empty list stays empty.
    if (modes->count() > 0 && modes->count() != modeTexts.size()) {
        mLoading = true;
        panel()->setImageModeList(modeTexts, modes->currentIndex(), true);
    }
    // Cleared on every path, because readCamera leaves it set when the focus range could not be
    // read; the handlers would then go on returning kLoading.
    mLoading = false;
    m_frame.show();
}

void NV900EthernetSettingForm::nv900SettingFormClose()
{
    m_frame.close([this] { emit closeNV900SettingForm(); });
}

void NV900EthernetSettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_frame.followWindow(x, y, width, height);
}

int NV900EthernetSettingForm::rotateComboBoxOnChange(int index)
{
    // Position 3 (Mirror) sends row kRotateBase + 3; the other list handlers follow the same rule
    // with their own base.
    return mLoading ? kLoading : setCommend(kRotateBase + index);
}

int NV900EthernetSettingForm::imageStateComboBoxOnChange(int index)
{
    return mLoading ? kLoading : setCommend(kPhotoTextBase + index);
}

int NV900EthernetSettingForm::imageModeComboBoxOnChange(int index)
{
    return mLoading ? kLoading : setCommend(kImageModeBase + index);
}

int NV900EthernetSettingForm::autoExposureComboBoxOnChange(int index)
{
    return mLoading ? kLoading : setCommend(kAutoExposureBase + index);
}

int NV900EthernetSettingForm::autoWhiteBalanceMouseUp()
{
    return mLoading ? kLoading : setCommend(kAutoWhiteBalanceRow);
}

int NV900EthernetSettingForm::factoryResetMouseUp()
{
    // The reset signals come from setCommend, on success; unlike the FX200 form, this one does not
    // close itself.
    return mLoading ? kLoading : setCommend(kFactoryResetRow);
}
