#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class VxCommandPump;
class VxSlideScene;

// One whiteboard document: its slides in order (owned), its undo pump (owned) and a background
// colour. The canvas that shows it owns the presentation.
class VxPresentation : public QObject
{
    Q_OBJECT

public:
    VxPresentation();
    ~VxPresentation() override;

    virtual void setProperty(const QString &name, const QVariant &value);
    virtual QVariant property(const QString &name);
    virtual QObject *asObject();
    virtual void resetSlideMatrices();
    virtual void resetSlideViewMatrices();
    virtual int slideCount();
    virtual VxSlideScene *slideAt(int index);
    // The first slide whose id equals the given slide's id (ids are compared, not pointers).
    virtual int indexOfSlide(VxSlideScene *slide);
    virtual VxSlideScene *slideById(const QString &id);
    virtual QVector<VxSlideScene *> slides();
    // Deletes every slide and clears the pump, which then announces (0, 0).
    virtual void clear();
    virtual VxCommandPump *commandPump();
    virtual void setBackgroundColor(const QString &colour);

    QString backgroundColor() const { return m_backgroundColor; }

    // A slide scene registers itself when it is given this presentation, and leaves in its own
    // destructor; the presentation has no add or remove of its own for anyone else.
    void registerSlide(VxSlideScene *slide);
    void unregisterSlide(VxSlideScene *slide);

signals:
    void sigPreActiveSlide(VxSlideScene *slide);
    void signalCmdPumpChanged(int undoCount, int redoCount);
    // A command of the pump was just executed, undone or redone (before the stack sizes are
    // announced); onlyAddedItems says it added items on top of a slide and changed nothing else.
    void signalCommandApplied(bool onlyAddedItems);

private:
    void deleteSlides();

    QVector<VxSlideScene *> m_slides;
    VxCommandPump *m_commandPump = nullptr;
    QString m_backgroundColor;
};
