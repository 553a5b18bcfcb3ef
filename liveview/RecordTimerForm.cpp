/*
 * Shows the running time of a recording as a small label. A ticking helper thread triggers the
 * refresh, but the time comes from a clock or a supplied source, so late or lost ticks do not add
 * up to an error. CreateRecordTimer() resets and starts it all, and StopRecordTimer() ends the
 * ticks and hides the label.
 */
#include "liveview/RecordTimerForm.h"

#include "liveview/ReflashRecordTimeThread.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>

RecordTimerForm::RecordTimerForm(QWidget *parent, std::function<qint64()> elapsedMs, int tickMs)
    : QWidget(parent)
    , m_elapsedSource(std::move(elapsedMs))
    , m_thread(std::make_unique<ReflashRecordTimeThread>(tickMs))
{
    setObjectName(QStringLiteral("RecordTimerForm"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(QStringLiteral("00:00:00"), this);
    m_label->setObjectName(QStringLiteral("TimeLabel"));
    m_label->setStyleSheet(QStringLiteral("color: rgb(12, 223, 208); font-size: 24px"));
    m_label->setFixedWidth(110);
    layout->addWidget(m_label);
    // The default connection runs the slot in this form's thread whichever thread emits, as
    // widgets require.
    connect(m_thread.get(), SIGNAL(signal_ReflashRecordTime()), this, SLOT(UpdateRecordTimer()));
    hide();
}

RecordTimerForm::~RecordTimerForm() = default;

QString RecordTimerForm::text() const
{
    return m_label->text();
}

QString RecordTimerForm::formatSeconds(int seconds)
{
    // 3725 seconds give 1, 62 % 60 = 2 and 5, so "01:02:05". Hours do not wrap; from 100 on they
    // take three digits.
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

qint64 RecordTimerForm::elapsedMs() const
{
    // A supplied source wins over the form's own clock, which does not exist before the first
    // CreateRecordTimer() and then counts as 0.
    if (m_elapsedSource)
        return m_elapsedSource();
    return m_elapsed ? m_elapsed->elapsed() : 0;
}

void RecordTimerForm::CreateRecordTimer()
{
    m_label->setText(QStringLiteral("00:00:00"));
    m_seconds = m_shownHours = m_shownMinutes = m_shownSeconds = 0;
    show();
    // The clock starts before the ticks, so the first tick already has a start to measure from.
    m_elapsed = std::make_unique<QElapsedTimer>();
    m_elapsed->start();
    m_thread->startTicking();
}

void RecordTimerForm::UpdateRecordTimer()
{
    m_shownHours = m_seconds / 3600;
    m_shownMinutes = m_seconds / 60 % 60;
    m_shownSeconds = m_seconds % 60;
    // Shows the seconds stored by the previous tick; the new value is read afterwards. The first
    // tick therefore still shows 00:00:00.
    m_label->setText(formatSeconds(m_seconds));
    m_seconds = int(elapsedMs() / 1000);
}

void RecordTimerForm::StopRecordTimer()
{
    m_thread->stopTicking();
    m_label->setText(QString());
    hide();
}

void RecordTimerForm::EnableRecordTimerForm(bool enabled)
{
    // Takes effect at the next HiddenState(); nothing is shown or hidden here.
    m_enabled = enabled;
}

void RecordTimerForm::HiddenState(int hidden)
{
    if (hidden != 0 || !m_enabled)
        close();
    else
        show();
}

void RecordTimerForm::slot_UpdateFormSizeGloab(int, int, int w, int h)
{
    if (w > 0 && h > 0) {
        m_lastWidth = w;
        m_lastHeight = h;
    }
    // Stays 165 from the right edge: a width of 1280 gives x 1115, leaving 55 pixels beside the
    // 110-pixel label.
    setGeometry(m_lastWidth - 165, 70, 110, 27);
}

void RecordTimerForm::UpdateOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void RecordTimerForm::UpdateStatusFormPos(qreal, qreal, qreal sx, qreal, int w, int)
{
    // With w 1280, sx 0.5 and an x offset of 20, the left edge is 640 + 20 - 110 - 58 = 492.
    setGeometry(int(w * sx + m_offsetX - 110 - 58), 130, 110, 27);
}
