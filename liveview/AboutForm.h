#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class ClickLabel;
class IUrlOpener;
class QDateTime;
class QGroupBox;
class QLabel;
class QPushButton;
class QUrl;
class TBButton;

// The About page: logo, program name, version and build time, the update text with its button
// to the support page, and the link to the web site. Both links go through an IUrlOpener; the
// user is told when nothing opens one.
class AboutForm : public QWidget
{
    Q_OBJECT

public:
    // opener null: the desktop's opener.
    explicit AboutForm(QWidget *parent = nullptr, std::shared_ptr<IUrlOpener> opener = nullptr);

    // Shows a warning text. Default: a modal warning box over the page.
    using WarningBox = std::function<void(const QString &text)>;
    void setWarningBox(WarningBox box);
    ~AboutForm() override;

    // The program whose modification time is the build time and beside which the docs folder
    // lies. Default: the running program.
    void setProgramFile(const QString &path) { m_programFile = path; }
    QString programFile() const { return m_programFile; }

    // "MMM dd yyyy hh:mm:ss" with English month names, whatever the user's language.
    static QString buildStamp(const QDateTime &localTime);

    TBButton *updateButton() const { return m_updateButton; }
    ClickLabel *webLink() const { return m_webLink; }

public slots:
    void AboutFormShow();
    void UpdateImageClick();
    void UpdateImagePress();
    void WebClick();
    void UpdateFormSize(int width, int height);

private:
    void buildLayout();
    QPushButton *replaceButton(QPushButton *designed, const QString &picture);
    QString programFolder() const;
    void openLink(const QUrl &url);

    std::shared_ptr<IUrlOpener> m_opener;
    WarningBox m_warningBox;
    QString m_programFile;

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_buildLabel = nullptr;
    QPushButton *m_designedUpdateImage = nullptr;
    QLabel *m_downloadLabel = nullptr;
    QLabel *m_updateLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QLabel *m_updateLabel2 = nullptr;
    QPushButton *m_designedLogoImage = nullptr;
    QLabel *m_supportLabel = nullptr;
    QLabel *m_rightsLabel = nullptr;
    QLabel *m_designedWebUrl = nullptr;
    QPushButton *m_designedSupportImage = nullptr;

    TBButton *m_updateButton = nullptr;
    QPushButton *m_logoButton = nullptr;
    QPushButton *m_supportButton = nullptr;
    ClickLabel *m_webLink = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
