#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class VxModule;
class VxSimpleCanvas;
class VxTouchContact;
struct VxTouchInput;

// Between the canvas and the tools: binds each touch to a contact slot, builds the parameter map
// the tools read and calls the begin, move or end of the tool that owns the slot. There is one
// slot, so a second simultaneous touch is dropped whole. It also remembers the tool id of the last
// pen chosen ("currentPenModule").
class VxDispatcher : public QObject
{
    Q_OBJECT

public:
    explicit VxDispatcher(VxSimpleCanvas *canvas);
    ~VxDispatcher() override;

    virtual void switchModule(VxModule *module);
    virtual void setProperty(const QString &name, const QVariant &value);
    virtual QVariant property(const QString &name);
    virtual VxModule *currentModule();
    virtual void resetContacts();
    virtual int contactCapacity();

    // Hands the canvas to the tool of every slot (after the canvas's geometry changed).
    void setCanvasToModules();
    int indexOfTouch(int id) const;
    bool isCurrentModule(const QString &moduleId) const;
    void onTouchBegin(VxTouchInput *input);
    void onTouchMove(VxTouchInput *input);
    void onTouchEnd(VxTouchInput *input);
    QVariantMap createItemParameters(VxTouchContact *contact) const;
    void updateCursor();

    const QVector<VxTouchContact *> &contacts() const { return m_contacts; }

private:
    static void addSample(QVariantMap &params, const VxTouchInput &input);

    VxSimpleCanvas *m_canvas = nullptr;
    int m_contactCapacity = 1;
    QVector<VxTouchContact *> m_contacts;
    VxModule *m_currentModule = nullptr;
    QString m_currentPenModule = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
};
