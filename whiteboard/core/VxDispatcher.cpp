/*
 * Carries touches from the canvas to the current tool by way of contact slots. A begin claims a
 * free slot, moves and the end find it again by touch id, and the end frees it. switchModule has
 * to run first, since it creates the slots; without one a touch is dropped. Slots are owned here,
 * tools are not.
 */
#include "whiteboard/core/VxDispatcher.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxTouchContact.h"
#include "whiteboard/core/VxTouchInput.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/shapes/VxModule.h"

#include <QPointF>

VxDispatcher::VxDispatcher(VxSimpleCanvas *canvas)
    : m_canvas(canvas)
{ }

VxDispatcher::~VxDispatcher()
{
    // The tools the slots point to are left alone; the canvas deletes them.
    qDeleteAll(m_contacts);
}

void VxDispatcher::switchModule(VxModule *module)
{
    m_currentModule = module;
    qCDebug(kxWhiteboard) << "VxDispatcher::switchModule"
                          << (module ? module->moduleId() : QString());
    // Slots are made on the first switch; later switches find the list full and reuse them.
    while (m_contacts.size() < m_contactCapacity)
        m_contacts.append(new VxTouchContact);
    VxTouchContact *contact = m_contacts.first();
    // A tool left in mid-stroke would keep its half-drawn item in the scene, painted but never
    // recorded: it drops it. It still gets no end, and the rest of that touch is dropped below.
    if (contact->active && contact->module)
        contact->module->cancelTouch(QVariantMap());
    // -1 marks a free slot. Moves and the end of the interrupted touch no longer match it, while
    // the next begin can claim it.
    contact->touchId = -1;
    contact->active = false;
    contact->moduleId = module ? module->moduleId() : QString();
    // The item id is copied here, so a tool must have its id set before the switch; a later change
    // would not reach the parameter maps.
    contact->itemId = module ? module->itemId() : QString();
    contact->module = module;
    // Other tools leave the remembered pen as it was, so it can still be asked for after switching
    // to one of them.
    if (module && module->property(QStringLiteral("PenModule")).toBool())
        m_currentPenModule = module->itemId();
}

void VxDispatcher::setProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("currentPenModule"))
        m_currentPenModule = value.toString();
}

QVariant VxDispatcher::property(const QString &name)
{
    // The one name known here; setProperty ignores others and this answers them with an invalid
    // QVariant.
    if (name == QLatin1String("currentPenModule"))
        return m_currentPenModule;
    return QVariant();
}

VxModule *VxDispatcher::currentModule()
{
    return m_currentModule;
}

void VxDispatcher::resetContacts()
{
    for (VxTouchContact *contact : m_contacts)
        contact->reset();
}

int VxDispatcher::contactCapacity()
{
    return m_contactCapacity;
}

void VxDispatcher::setCanvasToModules()
{
    const QVariant canvas = QVariant::fromValue(m_canvas);
    for (VxTouchContact *contact : m_contacts) {
        if (contact->module)
            contact->module->setProperty(QStringLiteral("Canvas"), canvas);
    }
}

// Free slots carry -1, so a real touch must not use that id.
int VxDispatcher::indexOfTouch(int id) const
{
    for (int i = 0; i < m_contacts.size(); ++i) {
        if (m_contacts.at(i)->touchId == id)
            return i;
    }
    return -1;
}

bool VxDispatcher::isCurrentModule(const QString &moduleId) const
{
    // Compares the module id, not the tool id, and ignores case; without a current tool the answer
    // is false.
    return m_currentModule
        && QString::compare(m_currentModule->moduleId(), moduleId, Qt::CaseInsensitive) == 0;
}

void VxDispatcher::onTouchBegin(VxTouchInput *input)
{
    qCDebug(kxWhiteboard) << "VxDispatcher::onTouchBegin";
    if (!input)
        return;
    VxTouchContact *contact = nullptr;
    for (VxTouchContact *candidate : m_contacts) {
        // The first free slot wins. While the slot is taken, another begin stops at the check
        // below, and its moves and end then match no slot.
        if (candidate->touchId == -1) {
            contact = candidate;
            break;
        }
    }
    if (!contact)
        return;
    contact->touchId = input->id;
    contact->active = true;
    // Built after the slot has its touch id, because "penID" is read from the slot.
    QVariantMap params = createItemParameters(contact);
    qCDebug(kxWhiteboard) << "VxDispatcher::onTouchBegin" << params;
    addSample(params, *input);
    if (contact->module)
        contact->module->performTouchStart(QPointF(input->x, input->y), params);
}

void VxDispatcher::onTouchMove(VxTouchInput *input)
{
    qCDebug(kxWhiteboard) << "VxDispatcher::onTouchMove";
    if (!input)
        return;
    const int index = indexOfTouch(input->id);
    if (index < 0)
        return;
    VxTouchContact *contact = m_contacts.at(index);
    QVariantMap params = createItemParameters(contact);
    addSample(params, *input);
    if (contact->module)
        contact->module->performTouchMove(QPointF(input->x, input->y), params);
}

void VxDispatcher::onTouchEnd(VxTouchInput *input)
{
    qCDebug(kxWhiteboard) << "VxDispatcher::onTouchEnd";
    if (!input)
        return;
    const int index = indexOfTouch(input->id);
    // An inactive slot gets no end, so a tool does not see an end without its begin.
    if (index < 0 || !m_contacts.at(index)->active)
        return;
    VxTouchContact *contact = m_contacts.at(index);
    QVariantMap params = createItemParameters(contact);
    addSample(params, *input);
    if (contact->module)
        contact->module->performTouchEnd(QPointF(input->x, input->y), params);
    // Freed after the tool returns, so a begin arriving during that call cannot claim the slot.
    contact->active = false;
    contact->touchId = -1;
}

QVariantMap VxDispatcher::createItemParameters(VxTouchContact *contact) const
{
    // A new map for each event, so what a tool is handed does not carry over to the next one. A
    // mouse touch gives "penID" 0, since the canvas numbers it so.
    QVariantMap params;
    params.insert(QStringLiteral("ItemID"), contact->itemId);
    params.insert(QStringLiteral("fun"), QStringLiteral("createItem"));
    params.insert(QStringLiteral("penID"), contact->touchId);
    return params;
}

void VxDispatcher::updateCursor()
{
    if (m_currentModule && m_canvas)
        m_canvas->setViewportCursor(m_currentModule->cursor());
}

void VxDispatcher::addSample(QVariantMap &params, const VxTouchInput &input)
{
    params.insert(QStringLiteral("time"), input.time);
    // Sizes up to 0.001 are left out, so a tool finds the key missing instead of a zero: width 0
    // adds nothing, width 2.5 adds 2.5.
    if (input.width > 0.001f)
        params.insert(QStringLiteral("width"), input.width);
    if (input.height > 0.001f)
        params.insert(QStringLiteral("height"), input.height);
    // For mouse input this is the pointer to the Qt event, valid only while that event is being
    // handled.
    params.insert(QStringLiteral("extraData"), QVariant::fromValue(input.extraData));
}
