#include "playback/PlaybackTBForm.h"

#include <QPushButton>

PlaybackTBForm::PlaybackTBForm(QWidget *parent)
    : QWidget(parent)
{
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
    m_page = page;
    if (isPagePending) {
        isPagePending = false;
        emit Syncpage(m_page);
    }
}

void PlaybackTBForm::IsAddItemToList(bool &add)
{
    // A new file belongs on the page shown only while the last page is shown.
    add = m_page >= m_pages - 1;
}

void PlaybackTBForm::DeleteItemToList()
{
    if (m_itemCount > 0)
        --m_itemCount;
}

void PlaybackTBForm::UpdateStoragePathTB(int pages, int page, int count)
{
    m_pages = pages;
    m_page = page;
    m_itemCount = count;
}
