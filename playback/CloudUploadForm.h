#pragma once

#include "playback/CloudUploadServices.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <array>

class QFile;
class QGroupBox;
class QLabel;
class QMovie;
class QNetworkRequest;
class QProgressBar;
class TBButton;

// The upload window of the capture browser: signs in to the cloud drive (service 0) or the
// cloud file store (service 1) with a stored token, shows the account and uploads the checked
// files one after the other with a progress bar. Every request is a synchronous HttpClient call
// waiting in a nested event loop, so Cancel works during an upload. It takes the browser's
// checked names and the capture folder as texts.
class CloudUploadForm : public QWidget
{
    Q_OBJECT
public:
    // Service states: signed out, signed in and idle, uploading (also while an upload waits for
    // a new sign-in), a too-large file during an upload.
    enum State { Idle = 0, SignedOut = 1, Uploading = 2, TooLarge = 3 };
    static constexpr int kMaxFiles = 30; // this many or more are refused
    static constexpr double kMaxFileMiB = 350.0;
    // The longest answer the services may give: the account's record and an uploaded file's
    // record are JSON of a few kilobytes.
    static constexpr qint64 kMaxAnswerBytes = 1024 * 1024;

    explicit CloudUploadForm(QWidget *parent = nullptr, CloudUploadServices services = {});
    ~CloudUploadForm() override;

    int service() const { return m_service; }
    int state() const { return *m_state; }
    int stateOf(int service) const { return service == 0 ? m_gdState : m_dbState; }
    bool isRunning() const { return m_running; }
    int uploadIndex() const { return m_uploadIndex; }
    int failedCount() const { return m_failedCount; }
    TBButton *button(int index) const { return m_buttons.at(size_t(index)); }
    QLabel *accountLabel() const { return m_accountLabel; }
    QLabel *titleLabel() const { return m_label2; }
    QLabel *loadingLabel() const { return m_loadingLabel; }
    QProgressBar *progressBar() const { return m_progressBar; }

    // Whether a file of bytes is too large to upload (more than 350 MiB).
    static bool isTooLarge(qint64 bytes);
    // Whether name may go up as one path segment: no "/", "..", control characters or empty.
    static bool isUploadableName(const QString &name);
    // The MIME type of name by its suffix, any case ("image/jpeg", "video/mp4").
    static QString mimeTypeOf(const QString &name);

signals:
    QStringList getSelectedItemList();
    QString getLocalFileDirectory();
    void OpenWebPage(int service);
    void ChangeCloudFormBtnState(bool pressed);
    void StartLogin();
    void DisableBackground(bool disabled);

public slots:
    void CloudUploadFormShow(int service);
    void UpdateFormSize(int width, int height);
    void SetShowState(bool show);
    void LoginButtonPress();
    void LogoutButtonPress();
    void UploadButtonPress();
    void CancelButtonPress();
    void AttemptSignIn();
    bool RequestAccountInfo();
    // One file: true when it arrived (or the upload goes on after the user chose to).
    void Upload();
    bool UploadFile_DB(QFile *file, qlonglong size, const QString &name);
    bool UploadFile_GD(QFile *file, qlonglong size, const QString &name);
    void ErrorHandling(int code);
    void ChangeButtonState(int state);
    void SetUploadState(int kind);
    void InitialUI();
    void SaveUserData(const QVariantMap &data);
    void AfterAccessTokenReady(const QVariantMap &data);
    void SetupLoading(bool on);
    void SetupProgressBar(int value, int maximum);

private:
    enum Button { Login, Logout, UploadButton, Cancel };

    QNetworkRequest authorisedRequest(const QUrl &url) const;
    QString &tokenOf(int service);
    QString accountNameOf(int service) const;
    QMessageBox::StandardButton box(QMessageBox::Icon icon, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // After the last box of an upload: the account line back, state 0.
    void endUpload();
    // Ends a running upload with "upload canceled."; stopUpload() says first that it stops.
    void cancelUpload();
    void stopUpload();
    // A file that did not arrive: asks whether to go on; false when the upload stops.
    bool askToContinue(const QString &name);
    void finishUpload();
    void placeButtons();

    CloudUploadServices m_services;
    QGroupBox *m_groupBox3 = nullptr;
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QGroupBox *m_groupBox2 = nullptr;
    QLabel *m_accountLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QMovie *m_loadingMovie = nullptr;
    std::array<TBButton *, 4> m_buttons {};

    int m_lastError = -1;
    int m_service = 0;
    int m_gdState = SignedOut;
    int m_dbState = SignedOut;
    int *m_state = &m_gdState;
    int m_uploadIndex = 0;
    int m_fileCount = 0;
    bool m_running = false;
    QString m_gdAccountName;
    QString m_dbAccountName;
    QString m_uploadTitle;
    QString m_localDir;
    QStringList m_fileList;
    int m_failedCount = 0;
    QString m_accountLabelPrefix;
    // The tokens in memory for this run.
    QString m_gdToken;
    QString m_dbToken;
    QString m_dbUid;
};
