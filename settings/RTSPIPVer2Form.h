#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The image-sharing server list, a 500 x 500 panel over the main window: up to seven servers of
// the last scan or of the saved list as name buttons, a field for a server's address typed by
// hand with its search button, a refresh button that forgets the saved list and scans again, and
// a close button. Choosing a server asks the controller to query it (RTSPUpdateServerInfo, whose
// result decides) and then to switch to it; the panel holds no network logic of its own.
class RTSPIPVer2Form : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntryCount = 7;
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 500;
    // "Language" of Arabic: the address caption is right-aligned.
    static constexpr int kArabicLanguage = 15;

    explicit RTSPIPVer2Form(QWidget *parent = nullptr);
    ~RTSPIPVer2Form() override;

    // The name button of 1-based position (null outside 1 to 7), and whether it holds a server.
    QPushButton *nameButton(int position) const;
    bool hasEntry(int position) const;
    QLineEdit *addressEdit() const { return m_addressEdit; }
    QLabel *manualCaption() const { return m_manualCaption; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *refreshButton() const { return m_refreshButton; }
    QPushButton *closeButton() const { return m_closeButton; }

public slots:
    void InitialRtspipver2Form();
    // position 0 to 6; other positions are ignored.
    void AddIPAddress(QString name, int position);
    void EnableListIP();
    void ShowRTSPIPVerForm();
    void CloseListIPForm();
    void UpdateFormSize(int width, int height);
    void NameButtonClick();
    void NameButtonClick2();
    void NameButtonClick3();
    void NameButtonClick4();
    void NameButtonClick5();
    void NameButtonClick6();
    void NameButtonClick7();
    void SearchWindowClick();
    void RefreshVideoStreamClick();

signals:
    // The user chose list position position1 - 1.
    void ChangeStateModeBitmapImage_RTSP(int position1);
    void SearchWindowClicked(QString address, bool reportErrors);
    void RefreshWindowList(int kind);
    // Delivered directly: the controller's query result (0 when the server answered).
    int RTSPUpdateServerInfo(int position);

private:
    void choose(int position1);

    std::array<QPushButton *, kEntryCount> m_nameButtons {};
    std::array<bool, kEntryCount> m_filled {};
    QLabel *m_title = nullptr;
    QLabel *m_manualCaption = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QPushButton *m_searchButton = nullptr;
    QLineEdit *m_addressEdit = nullptr;
    Qt::Alignment m_designerAlignment;
};
