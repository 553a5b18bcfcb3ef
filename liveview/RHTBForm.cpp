#include "liveview/RHTBForm.h"

#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QVBoxLayout>

namespace {

constexpr int kTabWidth = 16;
constexpr int kTabHeight = 107;
constexpr int kTopBarHeight = 55;

} // namespace

RHTBForm::RHTBForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_button = new TBButton(this, 1, 0);
    m_button->setFlat(true);
    m_button->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIconSize(QSize(31, 208));
    m_button->setPicture(QStringLiteral("BMP/RightBar/ToolBarHideR_N.png"));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_button);
    setLayout(layout);

    connect(m_button, &QPushButton::clicked, this, &RHTBForm::RHiddenButtonclicked);
    connect(m_button, &QPushButton::pressed, this, &RHTBForm::RHiddenMousePress);
    connect(m_button, &QPushButton::released, this, &RHTBForm::RHiddenMouseRelease);
}

void RHTBForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    m_button->setIconSize(QSize(16, 124));
    m_anchorX = x + m_width;
    m_anchorY = y + (m_height - kTopBarHeight) / 2;
    place();
}

void RHTBForm::place()
{
    if (m_closed)
        setGeometry(1, m_anchorY, 0, 0);
    else if (m_barHidden)
        setGeometry(m_anchorX - 19, m_anchorY, kTabWidth, kTabHeight);
    else
        setGeometry(m_anchorX - 77, m_anchorY, kTabWidth, kTabHeight);
}

void RHTBForm::RHiddenButtonclicked()
{
    if (m_barHidden) {
        m_barHidden = false;
        m_hiddenByClick = false;
    } else {
        m_barHidden = true;
        m_hiddenByClick = true;
    }
    place();
    emit hiddenRightTab(m_barHidden);
}

void RHTBForm::RHiddenMousePress()
{
    m_button->setPicture(QStringLiteral("BMP/RightBar/ToolBarHideR_P.png"));
}

void RHTBForm::RHiddenMouseRelease()
{
    m_button->setPicture(QStringLiteral("BMP/RightBar/ToolBarHideR_N.png"));
}

void RHTBForm::RHiddenState(bool full)
{
    if (m_closed) {
        m_barHidden = true;
        return;
    }
    // In full screen the tab sits a few pixels further right than after a click.
    m_barHidden = full || m_hiddenByClick;
    if (m_barHidden)
        setGeometry(m_anchorX - 16, m_anchorY, kTabWidth, kTabHeight);
    else
        setGeometry(m_anchorX - 73, m_anchorY, kTabWidth, kTabHeight);
    setHidden(m_closed);
    emit hiddenRightTab(m_barHidden);
}

void RHTBForm::RCloseHiddenState(bool close)
{
    if (close) {
        m_barHidden = true;
        m_closed = true;
    } else {
        m_closed = false;
    }
    setHidden(close);
    emit hiddenRightTab(m_barHidden);
}
