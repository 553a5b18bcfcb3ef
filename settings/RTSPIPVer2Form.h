#pragma once

#include "settings/FormPlacement.h"
#include "settings/RefreshCloseButtons.h"

#include <QWidget>

class QListWidgetItem;
class ServerList;

// The image-sharing server list of the second kind, a child of the main window. Choosing a server
// asks the controller to connect to its address (SearchWindowClicked(address, true)); the refresh
// button asks for a new search of the image-sharing servers (RefreshWindowList(1)).
class RTSPIPVer2Form : public QWidget
{
    Q_OBJECT
public:
    explicit RTSPIPVer2Form(QWidget *parent = nullptr);
    ~RTSPIPVer2Form() override;

    QString addressAt(int position) const;
    int entryCount() const;
    bool listEnabled() const;

public slots:
    void ShowRTSPIPVerForm();
    void InitialRtspipver2Form();
    void AddIPAddress(QString address, int position);
    void CloseListIPForm();
    void EnableListIP();
    void UpdateFormSize(int width, int height);

signals:
    void ChangeStateModeBitmapImage_RTSP(int position);
    void SearchWindowClicked(QString address, bool reportErrors);
    void RefreshWindowList(int imageSharing);
    void RTSPUpdateServerInfo(int position);

private:
    void entryActivated(QListWidgetItem *item);

    ServerList *m_list = nullptr;
    RefreshCloseButtons m_buttons;
    FormPlacement m_placement;
};
