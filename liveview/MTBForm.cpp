/*
 * Builds the bar of tabs and window buttons and turns their clicks into signals for the owner. The
 * active tab is recorded only in the buttons' own state, which HiddenState() and
 * FullScreenButtonClick() read back. Three flags decide the bar's form: m_fullScreenFlag for the
 * corner form, m_restorePicture for full screen entered from a tab other than preview, and
 * m_playbackView for the playback form with its own close button. HiddenState() sets the first
 * two, and UpdateFormSize() applies the corner geometry afterwards.
 */
#include "liveview/MTBForm.h"

#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace {

// Picked by tab index, so the order here has to follow the tab values.
const char *const kTabPictures[MTBForm::TabCount] = {
    "BMP/TopBar/camera_N.png",
    "BMP/TopBar/playback_N.png",
    "BMP/TopBar/settings_N.png",
    "BMP/TopBar/about_N.png",
};
const char kMaximizePicture[] = "BMP/TopBar/maximize_N.png";
const char kRestorePicture[] = "BMP/TopBar/restore_N.png";

constexpr int kHeight = 55;
constexpr int kCornerWidth = 58;

TBButton *makeButton(const char *picture, QSize iconSize, const char *style)
{
    auto *button = new TBButton(nullptr, 0, 0);
    button->setPicture(QString::fromLatin1(picture));
    button->setIconSize(iconSize);
    button->setFlat(true);
    button->setStyleSheet(QString::fromLatin1(style));
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

MTBForm::MTBForm(QWidget *parent)
    : QWidget(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(colours);
    // The black comes from paintEvent, not from Qt's background fill, so that Qt does not count
    // the bar as opaque: while the live picture (an OpenGL surface) shows, a repaint of the whole
    // main window leaves out its opaque children, and the picture area, which spans the window
    // under the bar, would paint its black over the bar's buttons.

    const QSize wide(277, 102);
    // Starting sizes only; UpdateFormSize() replaces them with 139 x 55 and 58 x 55.
    const QSize small(48, 102);
    for (int i = 0; i < TabCount; ++i)
        m_tabs[i] = makeButton(kTabPictures[i], wide, BarStyles::kPlain);

    m_stretch = new QPushButton;
    m_stretch->setIconSize(wide);
    m_stretch->setFlat(true);
    m_stretch->setStyleSheet(QString::fromLatin1(BarStyles::kPlainTrailing));
    m_stretch->setFocusPolicy(Qt::NoFocus);
    m_stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_fullScreen = makeButton(kMaximizePicture, small, BarStyles::kPlainTrailing);
    m_close = makeButton("BMP/TopBar/close_btn_N.png", small, BarStyles::kPlain);
    m_playbackClose = makeButton(":/BMP/BottmBar/playback_close_N.png", small, BarStyles::kPlain);
    m_playbackClose->hide();
    // This button is not put into the layout, so it gets no parent from it; m_miniScreen owns it.
    m_miniScreen.reset(makeButton(kMaximizePicture, small, BarStyles::kPlain));

    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar's size comes from setGeometry(), so the layout must not impose limits of its own.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    for (TBButton *tab : m_tabs)
        layout->addWidget(tab);
    layout->addWidget(m_stretch);
    layout->addWidget(m_fullScreen);
    layout->addWidget(m_close);
    layout->addWidget(m_playbackClose);
    setLayout(layout);

    connect(m_tabs[PreviewTab], &QPushButton::clicked, this, &MTBForm::PreviewFormButtonclicked);
    connect(m_tabs[PlaybackTab], &QPushButton::clicked, this, &MTBForm::PlaybackFormButtonclicked);
    connect(m_tabs[OptionsTab], &QPushButton::clicked, this, &MTBForm::OptionsFormButtonclicked);
    connect(m_tabs[AboutTab], &QPushButton::clicked, this, &MTBForm::AboutFormButtonclicked);
    // Reacts when the mouse goes down, unlike the other buttons, which wait for the full click.
    connect(m_stretch, &QPushButton::pressed, this, &MTBForm::WhiteButtonPress);
    connect(m_fullScreen, &QPushButton::clicked, this, &MTBForm::FullScreenButtonClick);
    connect(m_close, &QPushButton::clicked, this, &MTBForm::CloseButtonPress);
    // CloseThunbnail goes out while the tabs are still hidden; ShowPlaybackStateButton() then
    // restores them and emits ClearButtonTriggered.
    connect(m_playbackClose, &QPushButton::clicked, this, [this] {
        emit CloseThunbnail();
        ShowPlaybackStateButton();
    });
    connect(m_miniScreen.get(), &QPushButton::clicked, this, &MTBForm::MiniScreenButtonPress);

    // Marks the first tab without emitting anything, so receivers are not told of this initial
    // choice.
    makeActive(PreviewTab);
}

MTBForm::~MTBForm() = default;

void MTBForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(QPalette::Window));
}

// Gives state 1 to the tab at index and 0 to the others, which keeps a single tab active. It emits
// nothing; the click handlers do that after calling it.
void MTBForm::makeActive(int index)
{
    for (int i = 0; i < TabCount; ++i) {
        const bool active = i == index;
        m_tabs[i]->setState(active ? 1 : 0);
        m_tabs[i]->setStyleSheet(
            QString::fromLatin1(active ? BarStyles::kActiveTrailing : BarStyles::kPlain));
    }
}

void MTBForm::setTabsVisible(bool visible)
{
    for (TBButton *tab : m_tabs)
        tab->setVisible(visible);
}

// Keeps the width for HiddenState() and PreviewFormButtonclicked(), which place the bar without
// being given one, so this has to run before them. In the corner form a width of 1920 puts the bar
// at x 1863; otherwise it spans the whole width.
void MTBForm::UpdateFormSize(int width, int height)
{
    m_width = width;
    m_height = height;
    const QSize wide(139, kHeight);
    const QSize small(kCornerWidth, kHeight);
    for (TBButton *tab : m_tabs)
        tab->setIconSize(wide);
    m_stretch->setIconSize(wide);
    m_fullScreen->setIconSize(small);
    m_close->setIconSize(small);
    m_playbackClose->setIconSize(small);
    m_miniScreen->setIconSize(small);
    if (m_fullScreenFlag)
        setGeometry(width - 57, 0, kCornerWidth, kHeight);
    else
        setGeometry(0, 0, width, kHeight);
}

void MTBForm::PreviewFormButtonclicked()
{
    makeActive(PreviewTab);
    emit PreviewFormButtonPress();
    // The argument is 0 for the preview tab and 1 for the other three.
    emit HiddenRecordProcess(0);
    // Full screen was entered from another tab, where the bar kept its full width; on reaching
    // preview it moves to the corner. This follows the signals, so it overrides a geometry that a
    // directly connected receiver has set.
    if (m_restorePicture)
        setGeometry(m_width - 57, 0, kCornerWidth, kHeight);
}

void MTBForm::PlaybackFormButtonclicked()
{
    makeActive(PlaybackTab);
    emit PlaybackFormButtonPress();
    emit HiddenRecordProcess(1);
}

void MTBForm::OptionsFormButtonclicked()
{
    makeActive(OptionsTab);
    emit OptionsFormButtonPress();
    emit HiddenRecordProcess(1);
}

void MTBForm::AboutFormButtonclicked()
{
    makeActive(AboutTab);
    emit AboutFormButtonPress();
    emit HiddenRecordProcess(1);
}

void MTBForm::HiddenState(bool full)
{
    // Only the preview tab gives way to the corner form; on the other tabs the bar stays whole in
    // full screen and just changes its picture.
    if (full && m_tabs[PreviewTab]->state() == 1) {
        setTabsVisible(false);
        m_stretch->hide();
        m_close->hide();
        m_fullScreenFlag = true;
        // The next UpdateFormSize shrinks the bar to the top right corner.
        m_fullScreen->setPicture(QString::fromLatin1(kRestorePicture));
        return;
    }
    // In the playback view the tabs and the close button stay hidden, since m_playbackClose stands
    // in for them.
    setTabsVisible(!m_playbackView);
    m_close->setVisible(!m_playbackView);
    m_stretch->show();
    m_fullScreenFlag = false;
    setGeometry(0, 0, m_width, kHeight);
    if (full) {
        m_fullScreen->setPicture(QString::fromLatin1(kRestorePicture));
        m_restorePicture = true;
    } else {
        m_fullScreen->setPicture(QString::fromLatin1(kMaximizePicture));
        m_restorePicture = false;
    }
}

// The stretch and full screen buttons stay as they are. Setting m_playbackView keeps a later
// HiddenState() from bringing the tabs back.
void MTBForm::HiddenPlaybackStateButton()
{
    setTabsVisible(false);
    m_close->hide();
    m_playbackClose->show();
    m_playbackView = true;
}

void MTBForm::ShowPlaybackStateButton()
{
    setTabsVisible(true);
    m_stretch->show();
    m_close->show();
    m_playbackClose->hide();
    m_playbackView = false;
    // Emitted last, when the bar is already back in its normal form.
    emit ClearButtonTriggered();
}

void MTBForm::FullScreenButtonClick()
{
    // Sends 0 while preview is the active tab and 1 on any other.
    emit FullScreenButtonPress(m_tabs[PreviewTab]->state() == 0 ? 1 : 0);
}

void MTBForm::SetMTBButtonForRecord(bool enable)
{
    setEnabled(enable);
}

// Takes the opposite sense of SetMTBButtonForRecord() but sets the same enabled state, so
// whichever is called last wins.
void MTBForm::DisableAllButton(bool disable)
{
    setEnabled(!disable);
}

void MTBForm::DisableMTBCloseButton(bool disable)
{
    // A button disabled by itself stays disabled when the whole bar is enabled again, so this
    // needs its own call to undo it.
    m_close->setEnabled(!disable);
}
