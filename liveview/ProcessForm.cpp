/*
 * Runs the small progress window of a time lapse. ProcessFormShow announces the start through
 * signals and opens the window, UpdateStatus then writes the progress text, and CloseProcessForm
 * announces the end and closes it. A click on the stop button only asks for the stop through a
 * signal; the receiver is expected to finish with CloseProcessForm. The flag m_closed ties these
 * steps together, because HiddenState consults it before it brings the window back.
 */
#include "liveview/ProcessForm.h"

#include "CameraModels.h"
#include "widgets/IWindowMover.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QLabel>
#include <QPushButton>

ProcessForm::ProcessForm(QWidget *parent, IWindowMover *mover)
    : QWidget(parent)
    , m_mover(mover)
{
    setObjectName(QStringLiteral("ProcessForm"));
    resize(165, 75);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));

    const QFont arial(QStringLiteral("Arial"), 12);
    m_titleButton = new QPushButton(tr("Time Lapse"), this);
    m_titleButton->setObjectName(QStringLiteral("TitleButton"));
    m_titleButton->setGeometry(0, 3, 165, 25);
    m_titleButton->setFlat(true);
    m_titleButton->setFont(arial);
    m_titleButton->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255); background-color: transparent;"));
    m_titleButton->setIconSize(QSize(165, 25));

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setGeometry(10, 42, 111, 20);
    m_statusLabel->setFont(arial);
    m_statusLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));

    // Created without a parent; setParent on the next line makes the form its owner.
    m_stopButton = new TBButton(nullptr, 21, 0);
    m_stopButton->setParent(this);
    m_stopButton->setObjectName(QStringLiteral("StopButton"));
    m_stopButton->setGeometry(121, 30, 45, 45);
    m_stopButton->setIconSize(QSize(42, 42));
    m_stopButton->setPicture(QStringLiteral("BMP/RecWnd/stop_N.png"));

    // These string-based connections are matched at run time, so renaming a slot still compiles
    // and only breaks the button.
    connect(m_stopButton, SIGNAL(pressed()), this, SLOT(StopImagePress()));
    connect(m_stopButton, SIGNAL(clicked()), this, SLOT(StopImageClick()));
    // An explicitly hidden child stays hidden when its parent is shown.
    hide();
}

QString ProcessForm::statusText() const
{
    return m_statusLabel->text();
}

void ProcessForm::ProcessFormShow()
{
    emit UpdateTimeLapseStatus(true);
    emit StartTimeLapse();
    emit ChangeRTSPServerButtonState(false);
    m_closed = false;
    show();
}

void ProcessForm::CloseProcessForm()
{
    emit UpdateTimeLapseStatus(false);
    emit StopTimeLapse();
    // The receiver writes the model through the reference, so the connection must be direct.
    // Without a receiver the model stays 0.
    DWORD model = 0;
    emit SynDeviceModel(model);
    if (model == CameraModel::GraphCamera6 || model == CameraModel::DirectDraw7)
        emit ChangeRTSPServerButtonState(true);
    m_closed = true;
    close();
}

void ProcessForm::StopImagePress()
{
    m_stopButton->setPicture(QStringLiteral("BMP/RecWnd/stop_P.png"));
}

void ProcessForm::StopImageClick()
{
    // The controller closes the window when it ends the time lapse.
    emit SignalForStopTimeLapse();
    // From here on HiddenState(0) no longer reopens the window, even before it is closed.
    m_closed = true;
}

void ProcessForm::UpdateStatus(int count, int total)
{
    m_statusLabel->setText(QStringLiteral("%1/%2").arg(count).arg(total));
}

// Ignores the position and uses the size only; a size that is not positive reuses the last good
// one. For 1000 x 800 the window goes to x = 500 - 82 = 418 and y = 650, centred near the bottom.
void ProcessForm::UpdateFormSizeGloabPos(int, int, int w, int h)
{
    if (w > 0 && h > 0) {
        m_lastWidth = w;
        m_lastHeight = h;
    }
    setGeometry(m_lastWidth / 2 - 82, m_lastHeight - 150, 165, 75);
}

// Closing here leaves m_closed alone, so a later call with 0 shows a running time lapse again.
void ProcessForm::HiddenState(int hidden)
{
    if (hidden != 0 || m_closed)
        close();
    else
        show();
}

void ProcessForm::TimeLapseInformation(int, double, double, double) { }

void ProcessForm::TitleImagePress()
{
    if (m_mover)
        m_mover->startMove(this);
}
