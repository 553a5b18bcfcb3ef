#pragma once

#include <QGraphicsScene>
#include <QMatrix>
#include <QPointer>
#include <QString>

class VxPresentation;

// The graphics scene of one whiteboard slide. It belongs to its presentation once it is given one;
// it leaves the presentation's slide list when it is destroyed, so whichever of the two is deleted
// first, the slide is destroyed exactly once.
class VxSlideScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit VxSlideScene(QObject *parent = nullptr);
    ~VxSlideScene() override;

    virtual QObject *asObject();
    // Keeps the presentation and appends this slide to its slide list.
    virtual void setPresentation(VxPresentation *presentation);
    virtual void resetViewMatrix();
    virtual VxPresentation *presentation();
    virtual QString slideId();

    // The slide's own part of the view transformation; the canvas reads and writes it.
    QMatrix viewMatrix;

private:
    QPointer<VxPresentation> m_presentation;
    QString m_slideId;
};
