/*
 * Builds the bar's row of buttons and page fields and turns each press, entry or count change into
 * a page request. The page state lives in the widgets' own texts: the field, the current label and
 * the last label are parsed back to numbers when needed. The page buttons change the current label
 * first and then copy it to the field, while a typed page goes the other way after a range check.
 * Both paths end in Syncpage, which asks for the page to be loaded. Updates from the browser set
 * the total and the last page before they request anything.
 */
#include "playback/PlaybackTBForm.h"

#include "playback/PlaybackForm.h"
#include "widgets/TBButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

const char *const kFlatStyle = "QPushButton:flat { border: none; }";
const char *const kCloudPressedStyle
    = "QPushButton:flat { border: none; } QPushButton {background-color: rgb(12, 223, 208);}";
// The look after the share button is switched off again; the constructor's kFlatStyle applies only
// until the first toggle.
const char *const kCloudFreeStyle
    = "QPushButton:flat { border: none; } QPushButton{background-color: "
      "qlineargradient(spread:pad, x1:0.5, y1:0.05, x2:0.5, y2:0, stop:0 rgba(12, 223, 208, 0), "
      "stop:0.05 rgba(12, 223, 208, 255));} QPushButton:pressed{background-color: rgb(12, 223, "
      "208);}";
const char *const kLabelStyle = "color: white;";
const char *const kFieldStyle = "color: white; background-color: black; border-color: rgb(255, "
                                "255, 255); border-width : 1.2px; border-style:inset;";

struct ButtonLook
{
    const char *icon;
    const char *toolTip;
};
// Indexed by PlaybackTBForm::Button, so the rows must keep the enum's order, which is not the
// order on screen. The tool tips are only marked for translation here; the constructor passes them
// through tr().
const ButtonLook kLooks[PlaybackTBForm::ButtonCount] = {
    { ":/BMP/BottmBar/cloud_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Cloud") },
    { ":/BMP/BottmBar/select_all_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Select All") },
    { ":/BMP/BottmBar/delete_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Delete") },
    { ":/BMP/BottmBar/forward_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "First Page") },
    { ":/BMP/BottmBar/previous_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Previous Page") },
    { ":/BMP/BottmBar/next_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Next Page") },
    { ":/BMP/BottmBar/backward_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Last Page") },
    { ":/BMP/BottmBar/convert_pdf_N.png", QT_TRANSLATE_NOOP("PlaybackTBForm", "Save to PDF") },
};

// Blocks in exec() until the user closes the box, so the caller restores the page field only
// afterwards.
void showPageWarning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, PlaybackTBForm::tr("Warning"), text, QMessageBox::Yes);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QLatin1String(kLabelStyle));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

} // namespace

// An empty warning is replaced by showPageWarning, so m_warning can be called without a check.
PlaybackTBForm::PlaybackTBForm(QWidget *parent, std::function<void(const QString &)> warning)
    : QWidget(parent)
    , m_warning(warning ? std::move(warning) : showPageWarning)
{
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new TBButton(this, 14, 0);
        button->setParent(this);
        button->setIconSize(QSize(58, 55));
        button->setFlat(true);
        button->setStyleSheet(QLatin1String(kFlatStyle));
        button->setFocusPolicy(Qt::NoFocus);
        button->setPicture(QLatin1String(kLooks[i].icon));
        button->setToolTip(tr(kLooks[i].toolTip));
        m_buttons[i] = button;
    }
    // The buttons act on pressed, not on release. Select All, Delete and Save to PDF are passed
    // straight on as signals; the others go through slots that update the bar's state first.
    connect(m_buttons[Cloud], &QPushButton::pressed, this, &PlaybackTBForm::Button0Press);
    connect(m_buttons[SelectAll], &QPushButton::pressed, this, &PlaybackTBForm::SelectallPress);
    connect(m_buttons[Delete], &QPushButton::pressed, this, &PlaybackTBForm::DelectPress);
    connect(m_buttons[First], &QPushButton::pressed, this, &PlaybackTBForm::Button3Press);
    connect(m_buttons[Previous], &QPushButton::pressed, this, &PlaybackTBForm::Button4Press);
    connect(m_buttons[Next], &QPushButton::pressed, this, &PlaybackTBForm::Button5Press);
    connect(m_buttons[Last], &QPushButton::pressed, this, &PlaybackTBForm::Button6Press);
    connect(m_buttons[Pdf], &QPushButton::pressed, this, &PlaybackTBForm::signal_ExportPDF);

    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(palette);
    // Without this the black window colour set in the palette would not be painted for a child
    // widget.
    setAutoFillBackground(true);

    m_pPageEdit = new QLineEdit(QStringLiteral(" 1 "), this);
    m_pPageEdit->setMaxLength(4);
    m_pPageEdit->setMaximumWidth(40);
    m_pPageEdit->setStyleSheet(QLatin1String(kFieldStyle));
    m_pPageEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Gives a refused first entry something to go back to.
    m_strLastGoodPage = m_pPageEdit->text();
    m_pGotoLabel = whiteLabel(tr(" Go to  "), this);
    m_pPageLabel = whiteLabel(tr("  Page , "), this);
    m_pCurrentPageLabel = whiteLabel(m_pPageEdit->text(), this);
    m_pSlashLabel = whiteLabel(QStringLiteral("  /  "), this);
    m_pLastPageLabel = whiteLabel(QString(), this);

    // The two expanding spacers share the spare width, which sets the page buttons apart from the
    // file buttons on the left and the page fields on the right. The fixed one keeps 20 pixels
    // free at the right edge.
    m_spacers[0] = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_spacers[1] = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_spacers[2] = new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    for (Button button : { SelectAll, Cloud, Pdf, Delete })
        m_pLayout->addWidget(m_buttons[button]);
    m_pLayout->addItem(m_spacers[0]);
    for (Button button : { First, Previous, Next, Last })
        m_pLayout->addWidget(m_buttons[button]);
    m_pLayout->addItem(m_spacers[1]);
    m_pLayout->addWidget(m_pGotoLabel);
    m_pLayout->addWidget(m_pPageEdit);
    m_pLayout->addWidget(m_pPageLabel);
    m_pLayout->addWidget(m_pCurrentPageLabel);
    m_pLayout->addWidget(m_pSlashLabel);
    m_pLayout->addWidget(m_pLastPageLabel);
    m_pLayout->addItem(m_spacers[2]);

    // Qt::Key_Return is the main key and Qt::Key_Enter the keypad's, so both need an action. With
    // the default window context they fire even when the page field has no focus.
    for (Qt::Key key : { Qt::Key_Enter, Qt::Key_Return }) {
        auto *action = new QAction(this);
        action->setShortcut(QKeySequence(key));
        addAction(action);
        connect(action, &QAction::triggered, this, &PlaybackTBForm::GotopageEditOnChanged);
    }
}

QPushButton *PlaybackTBForm::shareButton() const
{
    return m_buttons[Cloud];
}

QPushButton *PlaybackTBForm::selectAllButton() const
{
    return m_buttons[SelectAll];
}

bool PlaybackTBForm::isShareButtonPressed() const
{
    return m_buttons[Cloud]->state() == 1;
}

// Trims first, because the initial text is " 1 " with blanks. Text that is not a number, or is
// empty, gives 0, which is no valid page and so fails the range check in GotopageEditOnChanged().
int PlaybackTBForm::pageNumber(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

void PlaybackTBForm::UpdateFormSize(int width, int height)
{
    // Keeps the bar on the bottom 55 pixels of the given area: a height of 1080 puts its top at
    // 1025.
    setGeometry(0, height - 55, width, 55);
    for (TBButton *button : m_buttons)
        button->setIconSize(QSize(58, 55));
}

// The button's state is the toggle's only memory: 1 while the cloud form is asked to show, 0
// otherwise. isShareButtonPressed() reads the same value, so state, style and signal must change
// together.
void PlaybackTBForm::Button0Press()
{
    TBButton *cloud = m_buttons[Cloud];
    if (cloud->state() == 0) {
        cloud->setState(1);
        cloud->setStyleSheet(QLatin1String(kCloudPressedStyle));
        emit showCloudForm(true);
    } else {
        cloud->setState(0);
        cloud->setStyleSheet(QLatin1String(kCloudFreeStyle));
        emit showCloudForm(false);
    }
}

// Expects the current label to hold the new page already. Syncpage goes out even when the page did
// not change, so Previous on page 1 requests page 1 again.
void PlaybackTBForm::afterPageButton()
{
    m_pPageEdit->setText(m_pCurrentPageLabel->text());
    m_strLastGoodPage = m_pPageEdit->text();
    emit Syncpage(pageNumber(m_pPageEdit->text()));
}

void PlaybackTBForm::Button3Press()
{
    m_pCurrentPageLabel->setText(QStringLiteral("1"));
    afterPageButton();
}

void PlaybackTBForm::Button4Press()
{
    const int current = pageNumber(m_pCurrentPageLabel->text());
    if (current != 1)
        m_pCurrentPageLabel->setText(QString::number(current - 1));
    afterPageButton();
}

void PlaybackTBForm::Button5Press()
{
    const int current = pageNumber(m_pCurrentPageLabel->text());
    if (current != pageNumber(m_pLastPageLabel->text()))
        m_pCurrentPageLabel->setText(QString::number(current + 1));
    afterPageButton();
}

void PlaybackTBForm::Button6Press()
{
    m_pCurrentPageLabel->setText(m_pLastPageLabel->text());
    afterPageButton();
}

// Takes the typed page only from 1 to the last page. With 3 pages, "4" or "abc" (read as 0) brings
// the warning, puts back the last good text and requests nothing. A valid entry stays in the field
// as typed, while the label gets the plain number.
void PlaybackTBForm::GotopageEditOnChanged()
{
    const int page = pageNumber(m_pPageEdit->text());
    const int pages = pageNumber(m_pLastPageLabel->text());
    if (page < 1 || page > pages) {
        m_warning(pages == 1
                ? tr("Page must be 1.")
                : tr("Page must be between 1~") + QString::number(pages) + QLatin1Char('.'));
        m_pPageEdit->setText(m_strLastGoodPage);
        return;
    }
    m_strLastGoodPage = m_pPageEdit->text();
    m_pCurrentPageLabel->setText(QString::number(page));
    emit Syncpage(page);
}

void PlaybackTBForm::setPage(int page)
{
    // The page shown is what a refused entry goes back to.
    m_pPageEdit->setText(QString::number(page));
    m_pCurrentPageLabel->setText(QString::number(page));
    m_strLastGoodPage = m_pPageEdit->text();
}

// Takes the total as given, unlike RefleshPlaybackformList(), which adds to it. Mode 0 returns to
// page 1 and mode 2 requests the field's page without comparing it with pages. Other modes fall
// back to the last page if the field lies beyond it: field 5 with 3 pages shows and requests page
// 3.
void PlaybackTBForm::UpdateStoragePathTB(int pages, int total, int mode)
{
    m_nTotal = total;
    m_pLastPageLabel->setText(QString::number(pages));
    if (mode == 0) {
        setPage(1);
        emit Syncpage(1);
    } else if (mode == 2) {
        emit Syncpage(pageNumber(m_pPageEdit->text()));
    } else if (pages < pageNumber(m_pPageEdit->text())) {
        setPage(pages);
        emit Syncpage(pages);
    } else {
        emit Syncpage(pageNumber(m_pPageEdit->text()));
    }
}

// Counts the new file at once and answers through add whether the field's page is the last one,
// where a new item belongs. At fifteen to a page, a total going from 15 to 16 makes page 2 the
// last, so page 1 gets false.
void PlaybackTBForm::IsAddItemToList(bool &add)
{
    ++m_nTotal;
    const int pages = PlaybackForm::pageCountFor(m_nTotal);
    m_pLastPageLabel->setText(QString::number(pages));
    add = pageNumber(m_pPageEdit->text()) == pages;
}

void PlaybackTBForm::ChangeButtonState(bool enabled)
{
    // Disabling the bar disables its child widgets with it, the page field included.
    setEnabled(enabled);
}

void PlaybackTBForm::DeleteItemToList()
{
    const int page = PlaybackForm::pageCountFor(m_nTotal) - 1;
    m_pLastPageLabel->setText(QString::number(page));
    setPage(page);
    emit Syncpage(page);
}

// The count is ignored; the slot sends the same signal as the Delete button.
void PlaybackTBForm::FeedbackItemCount(int)
{
    emit DelectPress();
}

// count is a change to the total, not a new total. The page is requested again only when the field
// shows the last page, as other pages keep their contents when files are added at the end.
void PlaybackTBForm::RefleshPlaybackformList(int count)
{
    m_nTotal += count;
    const int pages = PlaybackForm::pageCountFor(m_nTotal);
    m_pLastPageLabel->setText(QString::number(pages));
    if (pageNumber(m_pPageEdit->text()) == pages && !isPagePending)
        emit Syncpage(pageNumber(m_pPageEdit->text()));
    // Cleared on every call, whether or not it held back a request, so it covers one update only.
    isPagePending = false;
}

void PlaybackTBForm::PlaybackTabhidden(bool) { }

void PlaybackTBForm::RefleshPlaybackformListForSaveImage() { }
