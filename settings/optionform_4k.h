#pragma once

#include "store/Dword.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class TBButton;

namespace kx::platform {
class INetworkAdapters;
struct NetworkAdapter;
}

// The options page: storage folder, language, software factory reset, audio recording and the
// microphone, the machine's local IPv4 address, and the image-sharing group, which is shown but
// kept disabled. It lies over the main window's picture area below the top bar, its controls in
// a fixed block centred in a scroll area. Settings are written one key at a time as they change.
//
// A language change, a factory reset and switching audio recording after a microphone change
// take effect at the next start: the page asks, and after Yes asks the main window to end the
// program through its orderly stop (RestartProgram) with exit code 1, which first finishes a
// running recording, time lapse or upload. The user is told when one of those is running.
class optionform_4k : public QWidget
{
    Q_OBJECT
public:
    // A Yes/No question; true for Yes.
    using Ask = std::function<bool(const QString &title, const QString &text)>;
    // A warning with a single button.
    using Warn = std::function<void(const QString &title, const QString &text)>;
    // The names of the machine's microphones, in the camera library's order.
    using ListMicrophones = std::function<QStringList()>;

    static constexpr int kLanguageCount = 21;

    explicit optionform_4k(QWidget *parent = nullptr);
    ~optionform_4k() override;

    // Seams; production uses modal boxes, the camera library's microphone list and the
    // machine's adapter list.
    void setQuestionBox(Ask ask);
    void setWarningBox(Warn warn);
    void setMicrophoneLister(ListMicrophones list);
    void setNetworkAdapters(std::shared_ptr<const kx::platform::INetworkAdapters> adapters);

    // The language list's text and translation code of a "Language" value.
    static QString languageName(int index);
    static QString languageCode(int index);
    // The address the page shows for these adapters: the first Ethernet adapter with an
    // address, else the last adapter with one, else "0.0.0.0".
    static QString localAddressOf(
        const std::optional<std::vector<kx::platform::NetworkAdapter>> &adapters);
    // The settings store's own file, the only one a factory reset deletes.
    static QString settingsFilePath();

    // What the page shows, for tests and the main window.
    QString storagePath() const;
    QString localAddressText() const;
    int pendingLanguage() const { return m_nLangIndex; }
    TBButton *factoryResetButton() const { return m_factoryResetButton; }
    TBButton *browseButton() const { return m_browseButton; }
    TBButton *shareSwitch() const { return m_shareSwitch; }
    TBButton *audioCheckButton() const { return m_audioCheckButton; }
    QComboBox *languageList() const { return Lang_comboBox; }
    QComboBox *microphoneList() const { return MicComboBox; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QGroupBox *contentBox() const { return groupBox_6; }

public slots:
    // Refreshes the whole page from the settings and shows it; the second flag is not used.
    void OptionsFormShow(bool shareAvailable, bool);
    void UpdateFormSize(int width, int height);
    void UpdateStoragePath(QString folder);
    // The share switch stays disabled and off whatever arrives.
    void ChangeRTSPServerButtonState(bool);
    void GetTheLocalIPAddress();
    void FactoryResetButtonClicked();
    void EnableAudioCheckBoxClicked();
    void SwitchLang(int index);
    void LangComboBoxOnChange(int);
    void MicComboBoxOnChange(int index);
    void SwitchUVCDeviceToCamera();
    void SwitchUVCDeviceToMSDC();

signals:
    void DirectoryButtonClicked();
    // Declared for the connections other forms make; the page never emits these.
    void OptionsFormClose();
    void SwitchResolution(int index);
    void SynDeviceModel(DWORD &model);
    void FactoryResetUpdateDirectoryPath(QString path);
    void FactoryResetAnnotation();
    void StartRTSPServerPreivew();
    void StopRTSPServerPreivew();
    void RightButtonEnable(bool enabled);
    void DisableMTBButton(bool disabled);
    void closeFrameNumberAndLogoTimer();
    void ClearLeftRightButton();
    void ClearLeftRightButtonForISServer();
    void TimeLapseButtonclicked(bool run);
    void UpdateTimeLapseStatus(bool running);
    // Asked before a restart: what would the orderly stop have to finish?
    void QueryTimerRecordState(bool &timeLapse, bool &recording);
    void QueryBusyStateSignals(bool &busy);
    // End the program through the orderly stop with exit code 1.
    void RestartProgram();

private:
    void setupUi();
    void retranslateUi();
    void addOwnControls();
    void applyLanguageFonts();
    void showShareSection(bool shareAvailable);
    int refillMicrophones();
    void showAudioSection(int microphones);
    void setAudioChecked(bool checked);
    // The restart question, then, when a recording, time lapse or upload runs, whether the
    // stop may finish it. True when the program may end.
    bool confirmRestart();
    // When a recording, time lapse or upload runs: whether the stop may finish it. True when
    // nothing runs.
    bool confirmRunningWorkEnds();
    // Ends the program through the orderly stop; logs failureLog when nobody can.
    void requestRestart(const char *failureLog);

    // The designer's controls, by the names the rest of the program knows them.
    QGroupBox *groupBox_6 = nullptr;
    QGroupBox *groupBox_5 = nullptr;
    QLabel *PlaybackFile = nullptr;
    QLabel *FileDirectory_label = nullptr;
    QPushButton *PlaybackButton = nullptr;
    QComboBox *Lang_comboBox = nullptr;
    QPushButton *FactoryResetButton = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QCheckBox *EnableAudioCheckBox = nullptr;
    QLabel *AudioSource_label = nullptr;
    QComboBox *MicComboBox = nullptr;
    QLabel *EnableAudioCheck_label = nullptr;
    QLabel *Lang_label = nullptr;
    QLabel *Setting_label = nullptr;
    QLabel *label = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QPushButton *RTSPServerButton = nullptr;
    QLabel *ShareImage_label = nullptr;
    QLabel *IPAddress_label = nullptr;
    QLabel *IPAddressShow_label = nullptr;
    QLabel *ImageQuality_label = nullptr;
    QComboBox *ImageQualityComboBox = nullptr;
    QLabel *PortLabel = nullptr;
    QLineEdit *PortLineEdit = nullptr;
    QLabel *UMCast_label = nullptr;
    QComboBox *UMCastComboBox = nullptr;

    // Laid over the designer's buttons, which stay hidden.
    TBButton *m_factoryResetButton = nullptr;
    TBButton *m_browseButton = nullptr;
    TBButton *m_shareSwitch = nullptr;
    TBButton *m_audioCheckButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;

    int m_nLangIndex = 0;
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_micConnection;
    QTimer *m_addressTimer = nullptr;

    Ask m_ask;
    Warn m_warn;
    ListMicrophones m_listMicrophones;
    std::shared_ptr<const kx::platform::INetworkAdapters> m_adapters;
};
