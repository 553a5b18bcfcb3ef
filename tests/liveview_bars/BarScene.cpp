/*
 * Builds the whole scene in one constructor: first the window with its top bar and error panel,
 * then the separate side bars and tabs, each put into its mode before it is shown. Positions are
 * given last, once all forms are visible. The finished scene is ready for grabbing or a screenshot
 * as soon as an event loop or a grab paints it.
 */
#include "BarScene.h"

#include <QByteArray>
#include <QColor>
#include <QPalette>

BarScene::BarScene()
{
    const int x = 449;
    const int y = 225;
    window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, QColor(40, 44, 46));
    window->setPalette(colours);
    window->setAutoFillBackground(true);
    window->setGeometry(x, y, 1022, 630);
    top = new MTBForm(window.get());
    top->UpdateFormSize(1022, 630);
    error = new ErrorForm(window.get());
    error->UpdateFormSize(1022, 630);
    // QByteArray::data() supplies writable characters, which a string literal cannot.
    QByteArray title("Kestrix 4K");
    QByteArray text("Every picture of the bars");
    error->setErrorMessage(title.data(), text.data());

    left = std::make_unique<LTBForm>();
    left->ChangeLeftRightBarStateMode(2, 11);
    right = std::make_unique<RTBForm>();
    right->ChangeLeftRightBarStateMode(2, 11);
    rightPageOne = std::make_unique<RTBForm>();
    rightPageOne->ChangeLeftRightBarStateMode(2, 11);
    rightPageOne->RightButton_00_clicked();
    leftDisabled = std::make_unique<LTBForm>();
    leftDisabled->ChangeLeftRightBarStateMode(0, 0);
    leftDisabled->DisconnectSerchWindowForm();
    leftTab = std::make_unique<LHTBForm>();
    rightTab = std::make_unique<RHTBForm>();

    // Shown in stacking order: the live bars last, above everything else.
    for (QWidget *form : { static_cast<QWidget *>(leftDisabled.get()),
             static_cast<QWidget *>(rightPageOne.get()), window.get(),
             static_cast<QWidget *>(leftTab.get()), static_cast<QWidget *>(rightTab.get()),
             static_cast<QWidget *>(left.get()), static_cast<QWidget *>(right.get()) })
        form->show();
    left->UpdateFormSizeGloabPos(x, y, 1022, 630);
    right->UpdateFormSizeGloabPos(x, y, 1022, 630);
    // The spare bars are placed as if the window were 100 pixels away, at x = 549 and x = 349, so
    // they do not lie under the live bars.
    rightPageOne->UpdateFormSizeGloabPos(x + 100, y, 1022, 630);
    leftDisabled->UpdateFormSizeGloabPos(x - 100, y, 1022, 630);
    leftTab->UpdateFormSizeGloabPos(x, y, 1022, 630);
    rightTab->UpdateFormSizeGloabPos(x, y, 1022, 630);
}
