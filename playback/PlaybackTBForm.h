#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class TBButton;

// The capture browser's bar: Select All, the share button, Save to PDF, Delete, the four page
// buttons and the page field with the current and the last page. It keeps the page state and
// asks the browser for a page with Syncpage(int).
class PlaybackTBForm : public QWidget
{
    Q_OBJECT
public:
    enum Button { Cloud, SelectAll, Delete, First, Previous, Next, Last, Pdf, ButtonCount };

    // warning shows a refused page entry (one text, one Yes button); empty: a modal box.
    explicit PlaybackTBForm(
        QWidget *parent = nullptr, std::function<void(const QString &)> warning = {});

    TBButton *button(Button which) const { return m_buttons.at(which); }
    QPushButton *shareButton() const;
    QPushButton *selectAllButton() const;
    QLineEdit *pageField() const { return m_pPageEdit; }
    QLabel *currentPageLabel() const { return m_pCurrentPageLabel; }
    QLabel *lastPageLabel() const { return m_pLastPageLabel; }
    bool isShareButtonPressed() const;
    int total() const { return m_nTotal; }

    // Set by the main window before its Save As; RefleshPlaybackformList reads and clears it.
    bool isPagePending = false;

signals:
    void SelectallPress();
    void DelectPress();
    void signal_ExportPDF();
    void Syncpage(int page);
    void showCloudForm(bool show);

public slots:
    void UpdateFormSize(int width, int height);
    void Button0Press();
    void Button3Press();
    void Button4Press();
    void Button5Press();
    void Button6Press();
    void GotopageEditOnChanged();
    void UpdateStoragePathTB(int pages, int total, int mode);
    void IsAddItemToList(bool &add);
    void ChangeButtonState(bool enabled);
    void DeleteItemToList();
    void FeedbackItemCount(int count);
    void RefleshPlaybackformList(int count);
    void PlaybackTabhidden(bool hidden);
    void RefleshPlaybackformListForSaveImage();

private:
    static int pageNumber(const QString &text);
    void setPage(int page);
    void afterPageButton();

    std::array<TBButton *, ButtonCount> m_buttons {};
    QLabel *m_pCurrentPageLabel = nullptr;
    QLineEdit *m_pPageEdit = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    std::array<QSpacerItem *, 3> m_spacers {};
    QLabel *m_pGotoLabel = nullptr;
    QLabel *m_pPageLabel = nullptr;
    QLabel *m_pSlashLabel = nullptr;
    QLabel *m_pLastPageLabel = nullptr;
    QString m_strLastGoodPage;
    int m_nTotal = 0;
    std::function<void(const QString &)> m_warning;
};
