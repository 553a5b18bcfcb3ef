/*
 * Runs the small record window: button presses move a mode byte between idle, recording and
 * cooling down, and signals ask listeners to start or stop the actual recording. The window does
 * not record anything itself. A press changes mode and pictures first and emits afterwards, so
 * slots called directly read the new state. A stop is followed by a timed cool-down that returns
 * the mode to idle. Visibility is remembered apart from the real window state, so the window can
 * be hidden for a while and brought back.
 */
#include "liveview/RecordForm.h"

#include "widgets/IWindowMover.h"
#include "store/RegIniInfo.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

namespace {

// The position is the language index, so the order must stay as it is. Index 5 gives "SPA_" and
// thus "BMP/RecWnd/SPA_Record_TB.bmp"; index 0 has no prefix.
const char *const kTitlePrefixes[]
    = { "", "CT_", "CN_", "GER_", "FRE_", "SPA_", "RUS_", "DUT_", "FIN_", "POL_", "ITA_", "POR_",
          "SWE_", "CZE_", "DAN_", "ARA_", "JPN_", "KOR_", "GRE_", "LAT_", "BP_" };
constexpr int kTitlePrefixCount = int(sizeof(kTitlePrefixes) / sizeof(kTitlePrefixes[0]));

} // namespace

RecordForm::RecordForm(QWidget *parent, int coolDownMs, IWindowMover *mover)
    : QWidget(parent)
    , m_coolDownMs(coolDownMs)
    , m_mover(mover)
{
    setObjectName(QStringLiteral("RecordForm"));
    resize(124, 120);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));

    m_titleButton = new QPushButton(this);
    m_titleButton->setObjectName(QStringLiteral("TitleButton"));
    m_titleButton->setGeometry(0, 0, 124, 25);
    m_titleButton->setFlat(true);
    m_titleButton->setFont(QFont(QStringLiteral("Arial"), 12));
    m_titleButton->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255); background-color: transparent;"));
    m_titleButton->setIconSize(QSize(124, 25));

    auto *layout = new QHBoxLayout(this);
    // The title button is placed by hand, outside the layout; the top margin of 31 keeps the
    // buttons clear of its 25 pixels.
    layout->setContentsMargins(0, 31, 0, 0);
    layout->setSpacing(0);
    // Created without a parent; addWidget() below hands both buttons to this window, which then
    // owns and deletes them.
    m_recordButton = new TBButton(nullptr, -1, 0);
    m_stopButton = new TBButton(nullptr, -1, 0);
    for (TBButton *button : { m_recordButton, m_stopButton }) {
        button->setFlat(true);
        button->setIconSize(QSize(60, 60));
        button->setFixedSize(60, 60);
        layout->addWidget(button);
    }
    m_recordButton->setObjectName(QStringLiteral("RecordButton"));
    m_stopButton->setObjectName(QStringLiteral("StopButton"));
    // The idle pictures are set directly rather than through showIdleImages(), so stateChars()
    // stays "11" until the first switch of pictures.
    m_recordButton->setPicture(QStringLiteral("BMP/RecWnd/record_N.png"));
    m_stopButton->setPicture(QStringLiteral("BMP/RecWnd/stop_P.png"));

    connect(m_recordButton, SIGNAL(pressed()), this, SLOT(RecordImagePress()));
    connect(m_stopButton, SIGNAL(pressed()), this, SLOT(StopImagePress()));
    connect(m_titleButton, SIGNAL(pressed()), this, SLOT(TitleImagePress()));
    hide();
}

RecordForm::~RecordForm() = default;

QString RecordForm::titlePicture(int language)
{
    // An index outside the table gives an empty string, which RecordFormVisible() takes as "keep
    // the present title icon".
    if (language < 0 || language >= kTitlePrefixCount)
        return QString();
    return QStringLiteral("BMP/RecWnd/%1Record_TB.bmp")
        .arg(QLatin1String(kTitlePrefixes[language]));
}

void RecordForm::showIdleImages()
{
    m_recordButton->setPicture(QStringLiteral("BMP/RecWnd/record_N.png"));
    m_stopButton->setPicture(QStringLiteral("BMP/RecWnd/stop_P.png"));
    m_stateChars = QStringLiteral("12");
    // Paints at once instead of waiting for the event loop, so the new look does not depend on how
    // long the slots of the signals that follow take.
    repaint();
}

void RecordForm::showRecordingImages()
{
    m_recordButton->setPicture(QStringLiteral("BMP/RecWnd/record_P.png"));
    m_stopButton->setPicture(QStringLiteral("BMP/RecWnd/stop_N.png"));
    m_stateChars = QStringLiteral("21");
    repaint();
}

void RecordForm::RecordFormVisible(bool visible)
{
    if (visible) {
        // Changing the window flags hides a widget in Qt, so show() has to come after this.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        const QString title = titlePicture(g_RegIniInfo.Language);
        if (!title.isEmpty())
            m_titleButton->setIcon(ButtonPictures::icon(title));
        if (m_recordMode == 1)
            showRecordingImages();
        else
            showIdleImages();
        show();
        m_visible = true;
        emit UpdateRecordStatus(true);
        return;
    }
    // Hiding the window also ends its recording. In mode 2 StopRecord went out with the stop press
    // already, so it is not repeated; the other two signals are sent in both modes.
    if (m_recordMode == 1 || m_recordMode == 2) {
        const bool wasRecording = m_recordMode == 1;
        m_recordMode = 0;
        showIdleImages();
        if (wasRecording)
            emit StopRecord();
        emit ChangeRTSPServerButtonState(true);
        emit UpdateRecordMode(0);
    }
    close();
    m_visible = false;
    emit UpdateRecordStatus(false);
}

void RecordForm::RecordImagePress()
{
    // Mode 2 is refused as well, so a new start cannot be asked for during the cool-down.
    if (m_recordMode == 1 || m_recordMode == 2)
        return;
    m_recordMode = 1;
    showRecordingImages();
    emit StartRecord();
    emit UpdateRecordMode(1);
    emit ChangeRTSPServerButtonState(false);
}

void RecordForm::StopImagePress()
{
    if (m_recordMode != 1)
        return;
    // Slots called directly by the signals below see mode 0. Mode 2 is set after them and is not
    // announced, so listeners count the window as idle while it still refuses a record press.
    m_recordMode = 0;
    showIdleImages();
    emit StopRecord();
    emit UpdateRecordMode(0);
    emit ChangeRTSPServerButtonState(true);
    m_recordMode = 2;
    // Each stop makes its own cool-down; one still pending from an earlier stop is replaced.
    m_coolDownTimer = std::make_unique<QTimer>();
    connect(m_coolDownTimer.get(), SIGNAL(timeout()), this, SLOT(ChangeToSTOP_MODE()));
    m_coolDownTimer->start(m_coolDownMs);
}

void RecordForm::ChangeToSTOP_MODE()
{
    if (m_coolDownTimer) {
        m_coolDownTimer->stop();
        // Called from the timer's own signal: let the event loop delete it.
        m_coolDownTimer.release()->deleteLater();
    }
    // No signal is needed here: StopImagePress() reported mode 0 before the cool-down began.
    m_recordMode = 0;
}

// Resets the window alone and emits nothing, so a caller whose recording has already ended does
// not trigger another StopRecord.
void RecordForm::SwitchToStopStatus()
{
    if (m_recordMode == 0)
        return;
    m_recordMode = 0;
    showIdleImages();
}

void RecordForm::CloseRecordForm()
{
    // Outside mode 1 this returns at once, and the window just closes.
    StopImagePress();
    close();
}

void RecordForm::ShowRecordForm(bool visible)
{
    setVisible(visible);
}

void RecordForm::HiddenState(int hidden)
{
    // Neither branch changes m_visible or the mode, so a recording goes on while the window is
    // hidden, and 0 brings back only a window that RecordFormVisible() had shown.
    if (hidden != 0 || !m_visible)
        close();
    else
        show();
}

void RecordForm::UpdateFormSizeGloabPos(int x, int y, int w, int h)
{
    // An empty or negative size keeps the last good one, while x and y are always taken from the
    // call.
    if (w > 0 && h > 0) {
        m_lastWidth = w;
        m_lastHeight = h;
    }
    // Centres the 124-pixel window (62 is half) and puts its top 180 above the area's bottom edge.
    // With x 100, y 50, w 1280 and h 720 it lands at 678, 590.
    setGeometry(m_lastWidth / 2 + x - 62, y + m_lastHeight - 180, 124, 90);
}

void RecordForm::TitleImagePress()
{
    if (m_mover)
        m_mover->startMove(this);
}
