/*
 * Keeps the fold state of a tool bar and places the tab accordingly. toggle and followFullScreen
 * update the state, move the tab through the side's placement and then announce the state to the
 * bar. m_hiddenByClick remembers the user's choice apart from m_barHidden, so that leaving full
 * screen can restore it.
 */
#include "liveview/BarTabForm.h"

#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QVBoxLayout>

namespace {

constexpr int kTopBarHeight = 55;

} // namespace

BarTabForm::BarTabForm(int buttonKind, const QString &pictureStem, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pictureStem(pictureStem)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_button = new TBButton(this, buttonKind, 0);
    m_button->setFlat(true);
    m_button->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIconSize(QSize(31, 208));
    m_button->setPicture(m_pictureStem + QStringLiteral("_N.png"));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_button);
    setLayout(layout);
}

void BarTabForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    // A size of zero or less keeps the last one and only moves the tab.
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    m_button->setIconSize(QSize(16, 124));
    m_anchorX = anchorXFor(x, m_width);
    // With y 0 and height 755 the anchor is 350, half of the height without the top bar.
    m_anchorY = y + (m_height - kTopBarHeight) / 2;
    place();
}

void BarTabForm::place(bool fullScreen)
{
    setGeometry(placement(fullScreen));
}

void BarTabForm::toggle()
{
    m_barHidden = !m_barHidden;
    m_hiddenByClick = m_barHidden;
    place();
    announce(m_barHidden);
}

void BarTabForm::showPressed()
{
    m_button->setPicture(m_pictureStem + QStringLiteral("_P.png"));
}

void BarTabForm::showReleased()
{
    m_button->setPicture(m_pictureStem + QStringLiteral("_N.png"));
}

void BarTabForm::followFullScreen(bool full)
{
    // A closed tab is neither placed nor announced here.
    if (m_closed) {
        m_barHidden = true;
        return;
    }
    m_barHidden = full || m_hiddenByClick;
    place(true);
    setHidden(m_closed);
    announce(m_barHidden);
}
