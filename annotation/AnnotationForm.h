#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The annotation tool palette. It floats beside the main window, is shown and hidden by the
// left tool bar's annotation button, and announces pen width, colour and font changes.
class AnnotationForm : public QWidget
{
    Q_OBJECT
public:
    explicit AnnotationForm(QWidget *parent = nullptr);

    bool isPicturePlayback() const { return m_picturePlayback != 0; }

signals:
    void PenWidthChanged(int width);
    void PenColorChanged(QColor color);
    void FontTypeChanged(QFont font, int size);
    void SignalToPreviewFormForAnnotationFom(bool open);
    void CloseButtonclick();

public slots:
    void PointerButtonClicked();
    void CloseAnnotationForm();
    void Pictureplayback(int playback);
    void AnnotationFormShow(bool show);
    void AnnotationFormInitial();
    void UpdateFormSizeGloabPos(int x, int y, int width, int height);

private:
    int m_picturePlayback = 0;
    QRect m_mainWindow; // the main window's last reported geometry
};
