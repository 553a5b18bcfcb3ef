/*
 * Shows the upload window and drives a whole upload from it: one service at a time, one file after
 * another. CloudUploadFormShow() points m_state at the chosen service's state, which the other
 * methods then read and set. The loop in UploadButtonPress() asks for the account before each
 * file, then has Upload() send it; m_running is its switch. Requests, waits and message boxes can
 * run event loops, so Cancel or a finished sign-in may act in the middle, and the loop looks at
 * m_running again after these steps.
 */
#include "playback/CloudUploadForm.h"

#include "app/HttpClient.h"
#include "app/JsonReader.h"
#include "platform/AppPaths.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/Log.h"
#include "platform/SecretStore.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMimeDatabase>
#include <QMovie>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>

namespace {

// ChangeButtonState() greys a button by replacing the exact text "color: white;" in here, so its
// spelling and spacing must stay.
const char *const kButtonStyle
    = "QPushButton:flat { border: none;} QPushButton{color: white; border-radius: 5px; "
      "background-color: qlineargradient(spread:pad, x1:0.478, y1:1, x2:0.5, y2:0, stop:0 "
      "rgba(0, 100, 100, 255), stop:0.505932 rgb(19, 50, 51));}";
const char *const kGroupStyle = "color: white;\nborder-style:inset;";
const char *const kTitleStyle
    = "color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, "
      "255), stop:1 rgba(0, 255, 255, 255));";

// The message boxes' fixed texts.
const char *const kCanceled = QT_TRANSLATE_NOOP("CloudUploadForm", "upload canceled.");
const char *const kFinished = QT_TRANSLATE_NOOP("CloudUploadForm", "Upload finished.");
const char *const kTooLarge
    = QT_TRANSLATE_NOOP("CloudUploadForm", "File is too large. File must be less than 350MB");
const char *const kStopText = QT_TRANSLATE_NOOP(
    "CloudUploadForm", "The uplaod action will stop.\nPlease upload files again.");

// Languages laid out with two rows of wide buttons. placeButtons() and UpdateFormSize() both ask
// here, so the row count and the window's height agree.
bool wideLayout(int language)
{
    return language == 4 || language == 8 || language == 11 || language == 19 || language == 20;
}

// Fills in the parts the caller left empty. The order matters: the sign-in reads endpoints and
// tls, so both come before it. owner is still under construction here; it is just captured for
// later.
CloudUploadServices completed(CloudUploadServices services, QWidget *owner)
{
    if (!services.ask)
        services.ask
            = [owner](QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
                  QMessageBox box(icon, title, text, buttons, owner);
                  if (defaultButton != QMessageBox::NoButton)
                      box.setDefaultButton(defaultButton);
                  return QMessageBox::StandardButton(box.exec());
              };
    if (!services.tokens)
        services.tokens = std::make_shared<CloudTokenStore>(
            [] { return std::make_unique<QSettings>(); },
            std::make_shared<kx::platform::SecretStore>(kx::platform::AppPaths::configFolder()));
    if (!services.endpoints) {
        QSettings settings;
        services.endpoints = std::make_shared<CloudEndpoints>(CloudEndpoints::hostsFrom(settings));
    }
    if (!services.tls)
        services.tls
            = std::make_shared<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
    // The TLS configuration is copied into the sign-in, so a later change to the shared one
    // reaches authorisedRequest() but not the token exchange.
    if (!services.signIn) {
        QSettings settings;
        services.signIn = std::make_shared<CloudSignIn>(CloudSignIn::driveFrom(settings),
            CloudSignIn::fileStoreFrom(settings,
                services.endpoints->cloudApiUrl(CloudEndpoints::kAuthorize),
                services.endpoints->cloudApiUrl(CloudEndpoints::kToken)),
            std::make_shared<DesktopUrlOpener>(), *services.tls);
    }
    // An event loop rather than a sleep: the window stays alive during a retry wait and Cancel can
    // end the upload.
    if (!services.wait)
        services.wait = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
    return services;
}

} // namespace

CloudUploadForm::CloudUploadForm(QWidget *parent, CloudUploadServices services)
    : QWidget(parent)
    , m_services(completed(std::move(services), this))
{
    setObjectName(QStringLiteral("CloudUploadForm"));
    resize(513, 201);
    setWindowModality(Qt::ApplicationModal);
    setFont(QFont(QStringLiteral("Arial"), 12));
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    m_groupBox3 = new QGroupBox(this);
    m_groupBox3->setGeometry(20, 130, 471, 51);
    m_groupBox3->setStyleSheet(QLatin1String(kGroupStyle));
    m_groupBox = new QGroupBox(this);
    m_groupBox->setGeometry(20, 10, 471, 61);
    m_groupBox->setStyleSheet(QLatin1String(kGroupStyle));
    m_label2 = new QLabel(m_groupBox);
    m_label2->setGeometry(20, 10, 421, 41);
    m_label2->setFont(QFont(QStringLiteral("Tahoma"), 14, QFont::Bold));
    m_label2->setAlignment(Qt::AlignCenter);
    m_label2->setStyleSheet(QLatin1String(kTitleStyle));
    m_loadingLabel = new QLabel(m_groupBox);
    m_loadingLabel->setGeometry(214, 5, 42, 42);
    m_groupBox2 = new QGroupBox(this);
    m_groupBox2->setGeometry(20, 80, 471, 41);
    m_groupBox2->setStyleSheet(QLatin1String(kGroupStyle));
    m_accountLabel = new QLabel(m_groupBox2);
    m_accountLabel->setGeometry(20, 10, 431, 21);
    m_accountLabel->setStyleSheet(QStringLiteral("color: white;"));
    // Same rectangle as m_accountLabel: SetupProgressBar() and endUpload() show one and hide the
    // other.
    m_progressBar = new QProgressBar(m_groupBox2);
    m_progressBar->setGeometry(20, 10, 431, 21);
    m_progressBar->setTextVisible(true);
    m_progressBar->setFormat(QStringLiteral("%v/%m"));

    // Nothing in the window names a service's company: its title is the translated "Upload".
    m_uploadTitle = tr("Upload");
    setWindowTitle(m_uploadTitle);
    m_label2->setText(m_uploadTitle);
    const bool rightToLeft = g_RegIniInfo.Language.load() == 15;
    // The name is appended behind the prefix, so the right-to-left form carries its colon in
    // front: " : Account" and then the name.
    m_accountLabelPrefix = rightToLeft ? QStringLiteral(" : ") + tr("Account")
                                       : tr("Account") + QStringLiteral(" : ");
    m_accountLabel->setText(m_accountLabelPrefix);
    if (rightToLeft)
        m_accountLabel->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    InitialUI();
    hide();

    // Log In reaches the sign-in through OpenWebPage; a finished sign-in hands its token over as
    // the sign-in component would.
    CloudSignIn *signIn = m_services.signIn.get();
    connect(this, &CloudUploadForm::OpenWebPage, signIn, &CloudSignIn::start);
    connect(signIn, &CloudSignIn::tokenReady, this, &CloudUploadForm::AfterAccessTokenReady);
    connect(signIn, &CloudSignIn::failed, this,
        [this](const QString &reason) { box(QMessageBox::Warning, tr("Warning"), reason); });
}

CloudUploadForm::~CloudUploadForm() = default;

void CloudUploadForm::InitialUI()
{
    m_progressBar->hide();
    m_loadingMovie = new QMovie(QStringLiteral(":/BMP/loading.gif"), QByteArray(), this);
    m_loadingMovie->setScaledSize(m_loadingLabel->size());
    m_loadingLabel->setMovie(m_loadingMovie);
    m_loadingMovie->start();
    m_loadingLabel->hide();
    const QString texts[4] = { tr("Log In"), tr("Log Out"), tr("Upload"), tr("Cancel") };
    using Press = void (CloudUploadForm::*)();
    // Texts, handlers, positions and the table in ChangeButtonState() share one index: 0 Log In, 1
    // Log Out, 2 Upload, 3 Cancel.
    const Press presses[4]
        = { &CloudUploadForm::LoginButtonPress, &CloudUploadForm::LogoutButtonPress,
              &CloudUploadForm::UploadButtonPress, &CloudUploadForm::CancelButtonPress };
    for (int i = 0; i < 4; ++i) {
        auto *button = new TBButton(m_groupBox3, 22, 0);
        // Placed by geometry, not by a layout: the parent is set here.
        button->setParent(m_groupBox3);
        button->setText(texts[i]);
        button->setStyleSheet(QLatin1String(kButtonStyle));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, presses[i]);
        m_buttons[size_t(i)] = button;
    }
    placeButtons();
}

void CloudUploadForm::placeButtons()
{
    if (wideLayout(g_RegIniInfo.Language.load())) {
        m_groupBox3->setGeometry(20, 130, 471, 91);
        // Filled column by column: Log In above Log Out at the left, Upload above Cancel at the
        // right. Both layouts end at x 451 (240 + 211, 350 + 101), inside the 471 wide group.
        const QPoint places[4] = { { 20, 10 }, { 20, 50 }, { 240, 10 }, { 240, 50 } };
        for (int i = 0; i < 4; ++i)
            m_buttons[size_t(i)]->setGeometry(QRect(places[i], QSize(211, 31)));
    } else {
        m_groupBox3->setGeometry(20, 130, 471, 51);
        const int xs[4] = { 20, 130, 240, 350 };
        for (int i = 0; i < 4; ++i)
            m_buttons[size_t(i)]->setGeometry(xs[i], 10, 101, 31);
    }
}

void CloudUploadForm::UpdateFormSize(int width, int height)
{
    const int formHeight = wideLayout(g_RegIniInfo.Language.load()) ? 231 : 201;
    // Centres the window in an area of the given size: 1920 by 1080 gives x 704 and y 440. The
    // taller form keeps the same top and grows downwards.
    setGeometry(width / 2 - 256, height / 2 - 100, 512, formHeight);
}

void CloudUploadForm::SetShowState(bool show)
{
    setVisible(show);
}

QMessageBox::StandardButton CloudUploadForm::box(QMessageBox::Icon icon, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return m_services.ask(icon, title, text, buttons, defaultButton);
}

QString &CloudUploadForm::tokenOf(int service)
{
    return service == 0 ? m_gdToken : m_dbToken;
}

QString CloudUploadForm::accountNameOf(int service) const
{
    return service == 0 ? m_gdAccountName : m_dbAccountName;
}

void CloudUploadForm::ChangeButtonState(int state)
{
    // Log In, Log Out, Upload, Cancel enabled per state.
    static const bool enabled[3][4] = {
        { false, true, true, true },
        { true, false, false, true },
        { false, false, false, true },
    };
    if (state < 0 || state > 2)
        return;
    for (int i = 0; i < 4; ++i) {
        TBButton *button = m_buttons[size_t(i)];
        const bool on = enabled[state][i];
        button->setEnabled(on);
        button->setState(on ? 0 : 2);
        QString style = QLatin1String(kButtonStyle);
        if (!on)
            style.replace(QLatin1String("color: white;"), QLatin1String("color: gray;"));
        button->setStyleSheet(style);
    }
}

void CloudUploadForm::CloudUploadFormShow(int service)
{
    qCDebug(kxPlayback, "CloudUploadForm::CloudUploadFormShow service %d", service);
    m_service = service == 0 ? 0 : 1;
    m_state = m_service == 0 ? &m_gdState : &m_dbState;
    setWindowTitle(m_uploadTitle);
    m_label2->setText(m_uploadTitle);
    ChangeButtonState(*m_state);
    show();
    emit DisableBackground(true);
    // Idle holds during the attempt, and AttemptSignIn() goes back to SignedOut when no token is
    // stored. With Idle set, a host that is not found leaves the stored token alone in
    // ErrorHandling().
    if (*m_state == SignedOut) {
        *m_state = Idle;
        ChangeButtonState(Idle);
        AttemptSignIn();
    } else {
        m_accountLabel->setText(m_accountLabelPrefix + accountNameOf(m_service));
    }
}

void CloudUploadForm::AttemptSignIn()
{
    if (!m_services.tokens->hasToken(m_service)) {
        qCDebug(kxPlayback, "settings.childKeys().indexOf() == -1");
        m_accountLabel->setText(m_accountLabelPrefix);
        *m_state = SignedOut;
        ChangeButtonState(*m_state);
        return;
    }
    // A token that cannot be read back is empty here and still tried; the account request's result
    // decides what follows.
    const CloudTokenStore::UserData stored = m_services.tokens->load(m_service);
    tokenOf(m_service) = stored.token;
    if (m_service == 1)
        m_dbUid = stored.uid;
    qCDebug(kxPlayback, "CloudUploadForm::AttemptSignIn service %d signs in with its stored token",
        m_service);
    RequestAccountInfo();
}

QNetworkRequest CloudUploadForm::authorisedRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setSslConfiguration(*m_services.tls);
    const QString &token = m_service == 0 ? m_gdToken : m_dbToken;
    request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    return request;
}

// Doubles as the check of the token: for a stored one, for a new one and before each file. False
// means the failure has been through ErrorHandling() or, for bad JSON, a box; m_lastError tells
// the upload loop about an expired token.
bool CloudUploadForm::RequestAccountInfo()
{
    const QUrl url = m_service == 0
        ? m_services.endpoints->driveUrl(QStringLiteral("/drive/v2/about"))
        : m_services.endpoints->cloudApiUrl(CloudEndpoints::kAccountInfo);
    HttpClient client;
    client.setBodyLimit(kMaxAnswerBytes);
    client.setTimeout(m_services.requestTimeoutMs);
    const QString reply = client.get(authorisedRequest(url));
    if (reply.isNull()) {
        ErrorHandling(client.errorCode());
        return false;
    }
    bool parsed = false;
    const QVariantMap account = parseJson(reply, parsed).toMap();
    if (!parsed) {
        box(QMessageBox::Information, tr("Warning"), tr("JSON parsing failed."));
        return false;
    }
    QString &name = m_service == 0 ? m_gdAccountName : m_dbAccountName;
    name = account.value(m_service == 0 ? QStringLiteral("name") : QStringLiteral("display_name"))
               .toString();
    m_accountLabel->setText(m_accountLabelPrefix + name);
    m_lastError = -1;
    return true;
}

void CloudUploadForm::ErrorHandling(int code)
{
    // Taken before the boxes below, whose event loops could change the state.
    const int state = *m_state;
    switch (code) {
    case QNetworkReply::HostNotFoundError:
        box(QMessageBox::Warning, tr("Warning"),
            tr("Please make sure if network environment is normal."), QMessageBox::Yes);
        // SignedOut here means a sign-in has just finished: AfterAccessTokenReady() has saved the
        // token but not yet set Idle. The logout takes that token back.
        if (state == SignedOut) {
            LogoutButtonPress();
        } else if (state == Uploading) {
            stopUpload();
        }
        break;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownContentError:
        box(QMessageBox::Warning, tr("Warning"),
            tr("An unexpected responses occured.\nPlease upload files again."), QMessageBox::Yes);
        cancelUpload();
        break;
    case QNetworkReply::AuthenticationRequiredError:
        m_lastError = QNetworkReply::AuthenticationRequiredError;
        box(QMessageBox::Warning, tr("Warning"),
            tr("The access token has expired. Please Login again."), QMessageBox::Yes);
        // During an upload the state must stay Uploading: the loop reads m_lastError and opens the
        // sign-in, and AfterAccessTokenReady() can then resume. A logout would set SignedOut, and
        // the next upload would start with a new selection.
        if (state != Uploading)
            LogoutButtonPress();
        break;
    default:
        // Tried again by the caller, a bounded number of times.
        break;
    }
}

// Forgets the token in the file and in memory; no request goes to the service.
void CloudUploadForm::LogoutButtonPress()
{
    m_services.tokens->remove(m_service);
    tokenOf(m_service).clear();
    if (m_service == 1)
        m_dbUid.clear();
    *m_state = SignedOut;
    ChangeButtonState(*m_state);
    m_accountLabel->setText(m_accountLabelPrefix);
}

void CloudUploadForm::LoginButtonPress()
{
    emit StartLogin();
    emit OpenWebPage(m_service);
}

void CloudUploadForm::SaveUserData(const QVariantMap &data)
{
    CloudTokenStore::UserData user;
    user.token = data.value(QStringLiteral("access_token")).toString();
    if (m_service == 1)
        user.uid = data.value(QStringLiteral("uid")).toString();
    tokenOf(m_service) = user.token;
    if (m_service == 1)
        m_dbUid = user.uid;
    // The result is not looked at: memory already has the token, so when it cannot be stored the
    // sign-in holds for this run.
    m_services.tokens->save(m_service, user);
    qCDebug(
        kxPlayback, "CloudUploadForm::SaveUserData the token of service %d is updated", m_service);
}

void CloudUploadForm::AfterAccessTokenReady(const QVariantMap &data)
{
    SaveUserData(data);
    if (!RequestAccountInfo())
        return;
    // Still Uploading means the loop stopped at an expired token; UploadButtonPress() then skips
    // its setup and goes on at m_uploadIndex. On No the remaining files are dropped.
    if (*m_state == Uploading) {
        const auto answer
            = box(QMessageBox::Question, tr("Notice"), tr("Do you want to keep on last uploads?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            UploadButtonPress();
        } else {
            m_running = false;
            endUpload();
        }
    } else {
        *m_state = Idle;
        ChangeButtonState(*m_state);
    }
}

void CloudUploadForm::cancelUpload()
{
    // Stops no request by itself: the loop sees the flag when the step in progress returns. It is
    // cleared before the box, whose event loop can run other handlers.
    m_running = false;
    SetUploadState(1);
    SetupLoading(false);
}

void CloudUploadForm::stopUpload()
{
    box(QMessageBox::Warning, tr("Warning"), tr(kStopText), QMessageBox::Yes);
    cancelUpload();
}

// Resets the window alone; m_running is the callers' part, and they clear it first.
void CloudUploadForm::endUpload()
{
    m_progressBar->hide();
    m_accountLabel->show();
    *m_state = Idle;
    ChangeButtonState(*m_state);
}

// 0 is finished, 1 canceled, 2 too large. The first two end the upload; 2 just tells the user, and
// Upload() decides whether to go on.
void CloudUploadForm::SetUploadState(int kind)
{
    switch (kind) {
    case 0:
        box(QMessageBox::Information, tr("Notice"), tr(kFinished));
        endUpload();
        break;
    case 1:
        box(QMessageBox::Information, tr("Notice"), tr(kCanceled));
        endUpload();
        break;
    case 2:
        box(QMessageBox::Critical, tr("Warning"), tr(kTooLarge));
        break;
    default:
        break;
    }
}

void CloudUploadForm::SetupLoading(bool on)
{
    m_label2->setVisible(!on);
    m_loadingLabel->setVisible(on);
}

void CloudUploadForm::SetupProgressBar(int value, int maximum)
{
    m_progressBar->setMaximum(maximum);
    m_progressBar->setValue(value);
    m_accountLabel->hide();
    m_progressBar->show();
}

void CloudUploadForm::UploadButtonPress()
{
    // Entered in two ways: from the button, which takes a new selection, and from
    // AfterAccessTokenReady() while still Uploading, which keeps the list, the index and the count
    // of failures.
    if (*m_state != Uploading) {
        m_fileList = emit getSelectedItemList();
        if (m_fileList.isEmpty()) {
            box(QMessageBox::Warning, tr("Notice"), tr("Please select at least one file."));
            return;
        }
        if (m_fileList.size() >= kMaxFiles) {
            box(QMessageBox::Warning, tr("Notice"),
                tr("You have already selected %1 files.\n"
                   "Please select fewer than 30 files to upload.")
                    .arg(m_fileList.size()));
            return;
        }
        m_uploadIndex = 0;
        m_fileCount = m_fileList.size();
        m_failedCount = 0;
        // Read once per upload, so a folder changed in the program later does not affect the names
        // already chosen.
        m_localDir = emit getLocalFileDirectory();
        SetupProgressBar(0, m_fileCount);
        *m_state = Uploading;
        ChangeButtonState(*m_state);
    }
    m_running = true;
    int failedAttempts = 0;
    while (m_running) {
        if (RequestAccountInfo()) {
            failedAttempts = 0;
            Upload();
            // A cancel inside Upload() has already reset the window; going on would count the file
            // and could report the upload as finished.
            if (!m_running)
                break;
            // Moves on for skipped and failed files too. With 3 files the index is 3 after the
            // last, which ends the loop.
            ++m_uploadIndex;
            m_progressBar->setValue(m_uploadIndex);
            if (m_uploadIndex >= m_fileCount) {
                finishUpload();
                break;
            }
            continue;
        }
        if (m_lastError == QNetworkReply::AuthenticationRequiredError) {
            // Stays uploading: a sign-in resumes at this file.
            m_running = false;
            // Reset, or a later failure of another kind would look like an expired token again.
            m_lastError = -1;
            emit StartLogin();
            emit OpenWebPage(m_service);
            break;
        }
        if (!m_running)
            break;
        // An error the window does not name (time-out, refused, TLS, 403, 404, a reply that is no
        // JSON): a few more tries, each after a longer wait, then the upload stops.
        if (++failedAttempts >= m_services.accountAttempts) {
            qCWarning(kxPlayback,
                "CloudUploadForm: the account request failed %d times; the "
                "upload stops",
                failedAttempts);
            stopUpload();
            break;
        }
        // Doubles with each failure in a row: with a first wait of 1000 ms and 4 attempts, the
        // waits are 1000, 2000 and 4000 ms and the fourth failure stops. A success sets the count
        // back to 0.
        m_services.wait(m_services.firstRetryWaitMs << (failedAttempts - 1));
    }
}

// Reached when the index has passed the last file, whether or not all arrived; m_failedCount picks
// the text, such as "2 of 5 files".
void CloudUploadForm::finishUpload()
{
    m_running = false;
    if (m_failedCount == 0) {
        SetUploadState(0);
        return;
    }
    box(QMessageBox::Information, tr("Notice"),
        tr("Upload finished. %1 of %2 files did not arrive.").arg(m_failedCount).arg(m_fileCount));
    endUpload();
}

// Yes counts the file as not arrived and lets the loop move on; No cancels, which the loop sees
// through m_running. Upload() does not look at the return value.
bool CloudUploadForm::askToContinue(const QString &name)
{
    const auto answer = box(QMessageBox::Warning, tr("Warning"),
        tr(" %1 upload failed. Do you want to continue?").arg(name),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        ++m_failedCount;
        return true;
    }
    cancelUpload();
    return false;
}

void CloudUploadForm::Upload()
{
    const QString name = m_fileList.value(m_uploadIndex);
    if (!isUploadableName(name)) {
        qCWarning(kxPlayback, "CloudUploadForm: %s is no plain file name; not uploaded",
            qUtf8Printable(name));
        askToContinue(name);
        return;
    }
    const QString path = QString(m_localDir + QLatin1Char('/') + name).replace('\\', '/');
    // A file that does not exist has size 0 here and is caught when it cannot be opened.
    const qint64 size = QFileInfo(path).size();
    if (isTooLarge(size)) {
        *m_state = TooLarge;
        SetUploadState(2);
        // With a single file nothing is left to send, so the upload ends as canceled; otherwise
        // the file is counted as failed without a question.
        if (m_fileCount == 1) {
            m_running = false;
            *m_state = SignedOut;
            ChangeButtonState(*m_state);
            SetUploadState(1);
        } else {
            // Skipped: it did not arrive, and the upload goes on.
            *m_state = Uploading;
            ++m_failedCount;
        }
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        box(QMessageBox::Critical, tr("Warning"), tr("Failed to open the file for reading."));
        askToContinue(name);
        return;
    }
    // The file is read during the call and closed when this method ends, so both methods must wait
    // for the reply before they return.
    const bool arrived
        = m_service == 0 ? UploadFile_GD(&file, size, name) : UploadFile_DB(&file, size, name);
    // After a cancel m_running is false and the user is not asked a second time.
    if (!arrived && m_running)
        askToContinue(name);
}

bool CloudUploadForm::UploadFile_DB(QFile *file, qlonglong size, const QString &name)
{
    // A file "50%.jpg" is put to the service's path plus "/Kestrix/50%25.jpg".
    QUrl url = m_services.endpoints->cloudApiUrl(CloudEndpoints::kFilesPut);
    // The name is one path segment, percent-encoded by QUrl from its decoded form.
    url.setPath(url.path() + QStringLiteral("/Kestrix/") + name, QUrl::DecodedMode);
    QNetworkRequest request = authorisedRequest(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, size);
    request.setHeader(QNetworkRequest::ContentTypeHeader, mimeTypeOf(name));
    HttpClient client;
    client.setBodyLimit(kMaxAnswerBytes);
    client.setTimeout(m_services.stallTimeoutMs);
    // The limit covers silence, not the whole transfer: a large file may take its time while bytes
    // keep moving.
    client.setTimeoutRestartsOnProgress(true);
    const QString reply = client.put(request, file);
    if (reply.isNull()) {
        qCWarning(kxPlayback, "CloudUploadForm::UploadFile_DB %s: error %d", qUtf8Printable(name),
            client.errorCode());
        return false;
    }
    return true;
}

bool CloudUploadForm::UploadFile_GD(QFile *file, qlonglong size, const QString &name)
{
    Q_UNUSED(size)
    qCDebug(kxPlayback) << "fileName : " << name;
    const QString mime = mimeTypeOf(name);
    const bool picture = mime.startsWith(QLatin1String("image/"));
    if (!picture)
        SetupLoading(true);

    QUrl url = m_services.endpoints->driveUrl(QStringLiteral("/upload/drive/v2/files"));
    url.setQuery(QStringLiteral("uploadType=multipart"));
    // A random boundary (QHttpMultiPart's), the metadata built as JSON, the file streamed.
    QHttpMultiPart body(QHttpMultiPart::RelatedType);
    // The service expects the metadata as the first part and the file's content as the second, so
    // the order of the append() calls matters.
    QHttpPart metadata;
    metadata.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=UTF-8"));
    metadata.setBody(QJsonDocument(
        QJsonObject { { QStringLiteral("title"),
            name } }).toJson(QJsonDocument::Compact));
    body.append(metadata);
    QHttpPart content;
    content.setHeader(QNetworkRequest::ContentTypeHeader, mime);
    content.setBodyDevice(file);
    body.append(content);

    HttpClient client;
    client.setBodyLimit(kMaxAnswerBytes);
    client.setTimeout(m_services.stallTimeoutMs);
    client.setTimeoutRestartsOnProgress(true);
    const QString reply = client.post(authorisedRequest(url), &body);
    if (!picture)
        SetupLoading(false);
    if (reply.isNull()) {
        qCWarning(kxPlayback, "CloudUploadForm::UploadFile_GD %s: error %d", qUtf8Printable(name),
            client.errorCode());
        return false;
    }
    // The reply is parsed for the log's file id; bad JSON does not turn the upload into a failure.
    bool parsed = false;
    const QVariantMap created = parseJson(reply, parsed).toMap();
    qCDebug(kxPlayback) << "file id : " << created.value(QStringLiteral("id")).toString();
    return true;
}

// With no loop running the button closes the window and leaves the service's state as it is, so an
// upload halted for a sign-in can still be resumed. Otherwise it asks and cancels.
void CloudUploadForm::CancelButtonPress()
{
    if (!m_running) {
        hide();
        emit ChangeCloudFormBtnState(false);
        emit DisableBackground(false);
        return;
    }
    const auto answer = box(QMessageBox::Question, tr("Notice"),
        tr("Are you sure you want to stop upload files?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    cancelUpload();
}

// Exactly the limit still passes: for 350, 367001600 bytes give 350.0 and one byte more is
// refused. Dividing as double keeps the fraction an integer division would drop.
bool CloudUploadForm::isTooLarge(qint64 bytes)
{
    return double(bytes) / double(1 << 20) > kMaxFileMiB;
}

// The name is joined to the local folder and to the service's path, so a slash or ".." would lead
// elsewhere. "a..b.mp4" is refused as well.
bool CloudUploadForm::isUploadableName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Judged by the extension, so a bare name will do and no file is opened; an unknown extension
// gives "application/octet-stream".
QString CloudUploadForm::mimeTypeOf(const QString &name)
{
    static const QMimeDatabase database;
    return database.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
}
