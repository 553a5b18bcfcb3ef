#include "playback/PlaybackTBForm.h"

#include "playback/PlaybackForm.h"

#include <QPalette>
#include <QPushButton>

PlaybackTBForm::PlaybackTBForm(QWidget *parent)
    : QWidget(parent)
{
    // An opaque black bar: the live picture never shows through it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    m_pSelectAllButton = new QPushButton(this);
    m_pSelectAllButton->setFlat(true);
    connect(m_pSelectAllButton, &QPushButton::clicked, this, &PlaybackTBForm::SelectallPress);
    m_pShareButton = new QPushButton(this);
    m_pShareButton->setFlat(true);
    connect(m_pShareButton, &QPushButton::clicked, this, &PlaybackTBForm::Button0Press);
}

void PlaybackTBForm::Button0Press()
{
    m_sharePressed = !m_sharePressed;
    emit showCloudForm(m_sharePressed);
}

void PlaybackTBForm::ChangeButtonState(bool enabled)
{
    setEnabled(enabled);
}

void PlaybackTBForm::UpdateFormSize(int width, int height)
{
    // The bar lies along the bottom of the main window.
    setGeometry(0, height - 55, width, 55);
}

void PlaybackTBForm::FeedbackItemCount(int count)
{
    m_itemCount = count;
}

void PlaybackTBForm::RefleshPlaybackformList(int page)
{
    m_itemCount += page;
    m_pages = PlaybackForm::pageCountFor(m_itemCount);
    if (m_page == m_pages && !isPagePending)
        emit Syncpage(m_page);
    isPagePending = false;
}

void PlaybackTBForm::IsAddItemToList(bool &add)
{
    ++m_itemCount;
    m_pages = PlaybackForm::pageCountFor(m_itemCount);
    // A new file belongs on the page shown only while the last page is shown.
    add = m_page == m_pages;
}

void PlaybackTBForm::DeleteItemToList()
{
    if (m_itemCount > 0)
        --m_itemCount;
}

void PlaybackTBForm::UpdateStoragePathTB(int pages, int count, int mode)
{
    m_pages = pages;
    m_itemCount = count;
    if (mode == 0)
        m_page = 1;
    else if (mode != 2 && pages < m_page)
        m_page = pages;
    emit Syncpage(m_page);
}
