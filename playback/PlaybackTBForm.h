#pragma once

#include <QWidget>

class QPushButton;

// The capture browser's paging bar with its share, select-all and delete buttons.
class PlaybackTBForm : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackTBForm(QWidget *parent = nullptr);

    // The share button toggles the share menu.
    void Button0Press();
    void ChangeButtonState(bool enabled);
    bool isShareButtonPressed() const { return m_sharePressed; }
    int currentPage() const { return m_page; }
    int pageCount() const { return m_pages; }
    QPushButton *selectAllButton() const { return m_pSelectAllButton; }
    QPushButton *shareButton() const { return m_pShareButton; }

    bool isPagePending = false;

signals:
    void SelectallPress();
    void DelectPress();
    void signal_ExportPDF();
    void Syncpage(int page);
    void showCloudForm(bool show);

public slots:
    void UpdateFormSize(int width, int height);
    void FeedbackItemCount(int count);
    void RefleshPlaybackformList(int page);
    void IsAddItemToList(bool &add);
    void DeleteItemToList();
    void UpdateStoragePathTB(int pages, int count, int mode);

private:
    QPushButton *m_pSelectAllButton = nullptr;
    QPushButton *m_pShareButton = nullptr;
    bool m_sharePressed = false;
    int m_itemCount = 0;
    int m_page = 1;
    int m_pages = 1;
};
