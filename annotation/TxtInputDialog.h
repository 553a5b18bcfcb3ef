#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

class QLineEdit;

// Text entry for text annotations: a small dialog whose OK button hands the entered text on.
class TxtInputDialog : public QDialog
{
    Q_OBJECT
public:
    TxtInputDialog(QFont font, QString text, QColor color, QWidget *parent = nullptr);

    void SetTextFont(QFont font);
    void SetTextColor(QColor color);
    void SetText(QString text);
    QFont textFont() const { return m_font; }

signals:
    void UpdateText(QString text);
    void GDIUpdateText(QString text, int x, int y);

public slots:
    void ShowTxtInputDialog();

private:
    void accept() override;

    QFont m_font;
    QColor m_color;
    QLineEdit *m_edit = nullptr;
};
