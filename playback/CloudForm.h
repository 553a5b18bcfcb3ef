#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;
class TBButton;

// The share menu that opens above the browser bar's share button: mail the checked files, or
// upload them to the cloud drive or the cloud file store. The social button has nothing behind
// it and stays hidden.
class CloudForm : public QWidget
{
    Q_OBJECT
public:
    explicit CloudForm(QWidget *parent = nullptr);
    ~CloudForm() override;

    TBButton *emailButton() const { return m_pEmailButton; }
    TBButton *driveButton() const { return m_pDriveButton; }
    TBButton *storageButton() const { return m_pStorageButton; }
    TBButton *socialButton() const { return m_pSocialButton; }
    int service() const { return m_nService; }

signals:
    void EmailButtonClicked();
    void ShowCloudUploadForm(int service);
    void ChangeCloudFormBtnState(bool pressed);

public slots:
    void UpdateFormSize(int width, int height);
    void showCloudForm(bool show);
    void Button1Press();
    void Button2Press();
    void ShowCloudUploadForm();

private:
    QVBoxLayout *m_pLayout = nullptr;
    TBButton *m_pEmailButton = nullptr;
    TBButton *m_pDriveButton = nullptr;
    TBButton *m_pStorageButton = nullptr;
    TBButton *m_pSocialButton = nullptr;
    QPushButton *m_pTopStrip = nullptr;
    QPushButton *m_pBottomStrip = nullptr;
    int m_nService = 0;
};
