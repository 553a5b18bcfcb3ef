#pragma once

#include "settings/RefreshCloseButtons.h"

#include <QWidget>

class QListWidgetItem;
class ServerList;

// The image-sharing server list of the first kind, a top-level window: the controller fills it,
// the user picks a server (ChangeStateModeBitmapImage_RTSP with its position) or searches again
// (GetRTSPIP).
class RTSPIPForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 320;
    static constexpr int kDefaultHeight = 300;

    explicit RTSPIPForm(QWidget *parent = nullptr);
    ~RTSPIPForm() override;

    // The address shown at position, empty when none.
    QString addressAt(int position) const;
    int entryCount() const;

public slots:
    void RTSPIPFormShow();
    void AddIPAddress(char *address, int position);
    void InitialFormSize();

signals:
    void ChangeStateModeBitmapImage_RTSP(int position);
    void GetRTSPIP();

private:
    void entryActivated(QListWidgetItem *item);

    ServerList *m_list = nullptr;
    RefreshCloseButtons m_buttons;
};
