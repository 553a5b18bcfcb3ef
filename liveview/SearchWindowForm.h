#pragma once

#include <QWidget>

class QGroupBox;
class QPushButton;
class SWLabel;

// The source chooser: a USB or a wireless document camera; the image-sharing server entry is
// shown greyed and cannot be chosen. A choice goes out as a device model number.
class SearchWindowForm : public QWidget
{
    Q_OBJECT

public:
    explicit SearchWindowForm(QWidget *parent = nullptr);

    // The entry widgets, by entry id (0 USB, 1 wireless, 2 image-sharing server).
    QPushButton *entryButton(int id) const;
    SWLabel *entryLabel(int id) const;

signals:
    void UpdateRecordStatus(bool state);
    void USBButtonclick();
    void CloseButtonclick();
    void ChangDeviceModel(int model);
    void CloseButtonclick(bool state);

public slots:
    void UpdateOffset(int x, int y);
    void UpdateSearchWindowFormPos(
        double offsetX, double offsetY, double posX, double posY, int width, int height);
    void USBButtonPress();
    void UpdateFormSize(int width, int height);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);
    void HiddenState(bool show);
    void CloseSearchWindow();
    void StreamingButtonPress();
    void WirelessButtonPress();
    void PressState(int id);
    void ReleaseState(int id);
    void SWUSBButtonState(bool enabled);

private:
    static constexpr int kEntryCount = 3;

    void buildLayout();
    void setEntryPicture(int id, const QString &name);
    void choose(int model);

    QGroupBox *m_groupBox = nullptr;
    QPushButton *m_buttons[kEntryCount] = {};
    SWLabel *m_labels[kEntryCount] = {};

    int m_mainWidth = 0;
    int m_mainHeight = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_posX = 0;
    double m_posY = 0;
};
