#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

// A small black panel centred over the main window with a title and one line of message: an
// error, or a progress text while something loads. It has no buttons; whoever shows it hides it.
class ErrorForm : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorForm(QWidget *parent = nullptr);

    QString title() const;
    QString message() const;

public slots:
    void UpdateFormSize(int width, int height);
    // Both texts are UTF-8; a null pointer shows an empty text.
    void setErrorMessage(char *title, char *message);
    void CloseErrorForm();
    void setLoadingMessage(char *message);

private:
    void showPanel();

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
};
