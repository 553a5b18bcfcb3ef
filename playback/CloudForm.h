#pragma once

#include <QWidget>

// The share menu of the capture browser: e-mail and the two cloud services.
class CloudForm : public QWidget
{
    Q_OBJECT
public:
    explicit CloudForm(QWidget *parent = nullptr);

signals:
    void EmailButtonClicked();
    void ShowCloudUploadForm(int service);
    void ChangeCloudFormBtnState(bool pressed);

public slots:
    void UpdateFormSize(int width, int height);
    void showCloudForm(bool show);
};
