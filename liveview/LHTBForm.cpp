#include "liveview/LHTBForm.h"

#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QVBoxLayout>

namespace {

constexpr int kTabWidth = 16;
constexpr int kTabHeight = 107;
constexpr int kTopBarHeight = 55;

} // namespace

LHTBForm::LHTBForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_button = new TBButton(this, 2, 0);
    m_button->setFlat(true);
    m_button->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIconSize(QSize(31, 208));
    m_button->setPicture(QStringLiteral("BMP/LeftBar/ToolBarHideL_N.png"));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_button);
    setLayout(layout);

    connect(m_button, &QPushButton::clicked, this, &LHTBForm::LHiddenButtonclicked);
    connect(m_button, &QPushButton::pressed, this, &LHTBForm::LHiddenMousePress);
    connect(m_button, &QPushButton::released, this, &LHTBForm::LHiddenMouseRelease);
}

void LHTBForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    m_button->setIconSize(QSize(16, 124));
    m_anchorX = x - 2;
    m_anchorY = y + (m_height - kTopBarHeight) / 2;
    place();
}

void LHTBForm::place()
{
    if (m_closed)
        setGeometry(m_anchorX, m_anchorY, 0, 0);
    else if (m_barHidden)
        setGeometry(m_anchorX, m_anchorY, kTabWidth, kTabHeight);
    else
        setGeometry(m_anchorX + 58, m_anchorY, kTabWidth, kTabHeight);
}

void LHTBForm::LHiddenButtonclicked()
{
    if (m_barHidden) {
        m_barHidden = false;
        m_hiddenByClick = false;
    } else {
        m_barHidden = true;
        m_hiddenByClick = true;
    }
    place();
    emit hiddenLeftTab(m_barHidden);
}

void LHTBForm::LHiddenMousePress()
{
    m_button->setPicture(QStringLiteral("BMP/LeftBar/ToolBarHideL_P.png"));
}

void LHTBForm::LHiddenMouseRelease()
{
    m_button->setPicture(QStringLiteral("BMP/LeftBar/ToolBarHideL_N.png"));
}

void LHTBForm::LHiddenState(bool full)
{
    if (m_closed) {
        m_barHidden = true;
        return;
    }
    m_barHidden = full || m_hiddenByClick;
    place();
    setHidden(m_closed);
    emit hiddenLeftTab(m_barHidden);
}

void LHTBForm::LCloseHiddenState(bool close)
{
    if (close) {
        m_barHidden = true;
        m_closed = true;
        setGeometry(m_anchorX, m_anchorY, 0, 0);
    } else {
        m_closed = false;
    }
    emit hiddenLeftTab(m_barHidden);
    setHidden(close);
}
