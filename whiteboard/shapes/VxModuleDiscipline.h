#pragma once

#include "whiteboard/shapes/VxModule.h"

#include <QDomElement>
#include <QString>

// The base of the shape tools. Each tool reads the shape-template document once, when it is made,
// and hands its root to every shape it creates; a document that cannot be read leaves the root
// null and the tool still works (its shapes then have no template geometry). A press makes a shape
// for the tool's own id (createItem, which makes nothing here) and shows it in the slide as a
// drawing in progress; the drag sizes it in slide coordinates and the release records it on the
// slide as one undo step.
class VxModuleDiscipline : public VxModule
{
    Q_OBJECT

public:
    // templateFile: where the template document is read from; by default the one compiled into
    // the program (":/NewAnnotation/resource/VxSvgGraph.svg").
    explicit VxModuleDiscipline(const QString &templateFile = templateResource());

    static QString templateResource();

    void performTouchStart(QPointF point, QVariantMap params) override;
    void performTouchMove(QPointF point, QVariantMap params) override;
    void performTouchEnd(QPointF point, QVariantMap params) override;

    QString templateFileName() const { return m_templateFileName; }
    // The template document's root element; null when it could not be read.
    QDomElement templateRoot() const { return m_templateRoot; }
};
