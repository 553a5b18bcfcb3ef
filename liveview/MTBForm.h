#pragma once

#include <QWidget>
#include <array>
#include <memory>

class QPushButton;
class TBButton;

// The 55-pixel bar across the top of the main window: four page tabs (live picture, playback,
// options, about), an empty stretch that drags the window, and the window buttons (full screen,
// close, and the close button of the playback picture view). It shows which page is active and
// reports what was pressed; the main window carries the commands out. GUI thread only.
class MTBForm : public QWidget
{
    Q_OBJECT

public:
    enum Tab { PreviewTab, PlaybackTab, OptionsTab, AboutTab, TabCount };

    explicit MTBForm(QWidget *parent = nullptr);
    ~MTBForm() override;

    TBButton *tab(int index) const { return m_tabs.at(index); }
    QPushButton *stretchButton() const { return m_stretch; }
    TBButton *fullScreenButton() const { return m_fullScreen; }
    TBButton *closeButton() const { return m_close; }
    TBButton *playbackCloseButton() const { return m_playbackClose; }
    TBButton *miniScreenButton() const { return m_miniScreen.get(); }
    bool isFullScreen() const { return m_fullScreenFlag; }
    bool isRestorePicture() const { return m_restorePicture; }
    bool isPlaybackView() const { return m_playbackView; }

signals:
    void PreviewFormButtonPress();
    void PlaybackFormButtonPress();
    void OptionsFormButtonPress();
    void AboutFormButtonPress();
    void CloseButtonPress();
    void WhiteButtonPress();
    void HiddenRecordProcess(int hidden);
    void CloseThunbnail();
    void FullScreenButtonPress(int mode);
    void MiniScreenButtonPress();
    void ClearButtonTriggered();
    void CloseThunbnailForThread();

public slots:
    void UpdateFormSize(int width, int height);
    void PreviewFormButtonclicked();
    void PlaybackFormButtonclicked();
    void OptionsFormButtonclicked();
    void AboutFormButtonclicked();
    void HiddenState(bool full);
    void HiddenPlaybackStateButton();
    void ShowPlaybackStateButton();
    void FullScreenButtonClick();
    void SetMTBButtonForRecord(bool enable);
    void DisableAllButton(bool disable);
    void DisableMTBCloseButton(bool disable);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void makeActive(int index);
    void setTabsVisible(bool visible);

    std::array<TBButton *, TabCount> m_tabs {};
    QPushButton *m_stretch = nullptr;
    TBButton *m_fullScreen = nullptr;
    TBButton *m_close = nullptr;
    TBButton *m_playbackClose = nullptr;
    // Outside the layout, so it has no parent: the bar owns it.
    std::unique_ptr<TBButton> m_miniScreen;

    int m_width = 0;
    int m_height = 0;
    bool m_fullScreenFlag = false;
    bool m_restorePicture = false;
    bool m_playbackView = false;
};
