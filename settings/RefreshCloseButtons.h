#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

// The Refresh and Close buttons side by side under a list of found servers or cameras. The form
// adds row() to its layout, which then owns it; the buttons are the form's children.
class RefreshCloseButtons
{
public:
    RefreshCloseButtons() = default;
    explicit RefreshCloseButtons(QWidget *form);

    QPushButton *refresh() const { return m_refresh; }
    QPushButton *close() const { return m_close; }
    QHBoxLayout *row() const { return m_row; }

private:
    QPushButton *m_refresh = nullptr;
    QPushButton *m_close = nullptr;
    QHBoxLayout *m_row = nullptr;
};
