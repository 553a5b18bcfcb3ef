#pragma once

#include <QWidget>

class QLabel;

// The small label near the lower right corner of the picture that shows how fluent the live
// picture is (the text of FrameRateThread), in green.
class FrameRateForm : public QWidget
{
    Q_OBJECT
public:
    explicit FrameRateForm(QWidget *parent = nullptr);

    QLabel *label() const { return m_pLabel; }

signals:
    void UpdateRecordStatus(bool recording);

public slots:
    void ShowStatusForm();
    void CloseStatusForm();
    void UpdateOffset(int x, int y);
    void UpdateStatusFormPos(
        double x, double y, double ratioX, double ratioY, int width, int height);
    void UpdateFrameRateText(QString text);
    void UpdateFrameRateFullScreen(bool fullScreen);

private:
    void layoutLabel();

    QLabel *m_pLabel = nullptr;
    double m_offsetX = 200.0;
    double m_offsetY = 5.0;
    double m_windowX = 0.0;
    double m_windowY = 0.0;
    int m_scaledWidth = 0;
    int m_scaledHeight = 0;
    bool m_fullScreen = false;
};
