#pragma once

#include <QWidget>

class QLabel;

// A small recording badge that follows the picture. The main window creates it; nothing shows it.
class StatusForm : public QWidget
{
    Q_OBJECT

public:
    explicit StatusForm(QWidget *parent = nullptr);

    bool isShown() const { return m_shown; }

signals:
    void UpdateRecordStatus(bool);

public slots:
    void ShowStatusForm();
    void CloseStatusForm();
    void UpdateOffset(int x, int y);
    void UpdateStatusFormPos(qreal a, qreal b, qreal sx, qreal sy, int w, int h);
    void HiddenState(int hidden);

private:
    void applyGeometry();

    QLabel *m_image = nullptr;
    bool m_shown = false;
    double m_offsetX = 200;
    double m_offsetY = 5;
    double m_pictureX = 0;
    double m_pictureY = 0;
};
