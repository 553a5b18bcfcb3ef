/*
 * Holds the slides of a document in order and the undo pump that works on them. Slides enter and
 * leave the list by themselves, but this class deletes those still listed when it is cleared or
 * destroyed. Pointers it hands out stay its own.
 */
#include "whiteboard/core/VxPresentation.h"

#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxSlideScene.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <utility>

VxPresentation::VxPresentation()
    : m_backgroundColor(QStringLiteral("#FFFFFF"))
{
    // Qt needs the type registered by name to carry it through queued connections.
    qRegisterMetaType<QList<QJsonObject>>("QList<QJsonObject>");
    m_commandPump = new VxCommandPump(this);
}

VxPresentation::~VxPresentation()
{
    // The commands go while the slides they refer to still exist; the pump's destruction sends no
    // signal from this half-destroyed object.
    delete m_commandPump;
    m_commandPump = nullptr;
    deleteSlides();
}

void VxPresentation::setProperty(const QString &, const QVariant &) { }

QVariant VxPresentation::property(const QString &)
{
    return QVariant();
}

QObject *VxPresentation::asObject()
{
    return this;
}

void VxPresentation::resetSlideMatrices()
{
    for (VxSlideScene *slide : m_slides)
        slide->resetViewMatrix();
}

void VxPresentation::resetSlideViewMatrices()
{
    resetSlideMatrices();
}

int VxPresentation::slideCount()
{
    return m_slides.size();
}

VxSlideScene *VxPresentation::slideAt(int index)
{
    // Negative and too large indices give null.
    if (index < 0 || index >= m_slides.size())
        return nullptr;
    return m_slides.at(index);
}

int VxPresentation::indexOfSlide(VxSlideScene *slide)
{
    if (!slide)
        return -1;
    const QString id = slide->slideId();
    for (int i = 0; i < m_slides.size(); ++i) {
        if (m_slides.at(i)->slideId() == id)
            return i;
    }
    return -1;
}

VxSlideScene *VxPresentation::slideById(const QString &id)
{
    for (VxSlideScene *slide : m_slides) {
        if (slide->slideId() == id)
            return slide;
    }
    return nullptr;
}

QVector<VxSlideScene *> VxPresentation::slides()
{
    // The caller gets a copy: later registrations do not change it, and it can hold pointers to
    // slides deleted since.
    return m_slides;
}

void VxPresentation::clear()
{
    deleteSlides();
    // The list is already empty when the pump announces, so a listener that asks for the slide
    // count gets 0.
    m_commandPump->clear();
}

VxCommandPump *VxPresentation::commandPump()
{
    return m_commandPump;
}

void VxPresentation::setBackgroundColor(const QString &colour)
{
    m_backgroundColor = colour;
}

void VxPresentation::registerSlide(VxSlideScene *slide)
{
    // There is no check for duplicates, and deleteSlides deletes each entry, so a slide must
    // register once.
    m_slides.append(slide);
}

void VxPresentation::unregisterSlide(VxSlideScene *slide)
{
    m_slides.removeAll(slide);
}

void VxPresentation::deleteSlides()
{
    // Taken first: each slide leaves the list in its destructor.
    const QVector<VxSlideScene *> slides = std::exchange(m_slides, {});
    for (VxSlideScene *slide : slides)
        delete slide;
}
