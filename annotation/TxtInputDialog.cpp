#include "annotation/TxtInputDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

TxtInputDialog::TxtInputDialog(QFont font, QString text, QColor color, QWidget *parent)
    : QDialog(parent)
    , m_font(font)
    , m_color(color)
{
    auto *layout = new QVBoxLayout(this);
    m_edit = new QLineEdit(text, this);
    m_edit->setFont(m_font);
    layout->addWidget(m_edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TxtInputDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TxtInputDialog::reject);
    layout->addWidget(buttons);
}

void TxtInputDialog::SetTextFont(QFont font)
{
    m_font = font;
    m_edit->setFont(font);
}

void TxtInputDialog::ShowTxtInputDialog()
{
    m_edit->clear();
    show();
}

void TxtInputDialog::accept()
{
    emit UpdateText(m_edit->text());
    QDialog::accept();
}

void TxtInputDialog::SetTextColor(QColor color)
{
    m_color = color;
}

void TxtInputDialog::SetText(QString text)
{
    m_edit->setText(text);
}
