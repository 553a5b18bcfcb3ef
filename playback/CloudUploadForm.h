#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// The cloud upload window of the capture browser.
class CloudUploadForm : public QWidget
{
    Q_OBJECT
public:
    explicit CloudUploadForm(QWidget *parent = nullptr);

    int service() const { return m_service; }

signals:
    QStringList getSelectedItemList();
    QString getLocalFileDirectory();
    void ChangeCloudFormBtnState(bool pressed);
    void DisableBackground(bool disabled);

public slots:
    void UpdateFormSize(int width, int height);
    void CloudUploadFormShow(int service);
    void SetShowState(bool show);

private:
    int m_service = 0;
};
