/*
 * Reads the shape-template XML and parses it into a DOM document. The functions form one chain
 * from built-in path to opened file to bytes, and a failure at either step ends in a null
 * document.
 */
#include "whiteboard/shapes/ShapeTemplateDocument.h"

#include <QFile>

// Must stay outside any namespace, because Q_INIT_RESOURCE declares a function that would not
// resolve inside one.
static void registerShapeTemplates()
{
    // The document is compiled into this static library; its resources need registering once.
    static const bool registered = [] {
        Q_INIT_RESOURCE(shapetemplates);
        return true;
    }();
    Q_UNUSED(registered);
}

QString shapeTemplateResourcePath()
{
    return QStringLiteral(":/NewAnnotation/resource/VxSvgGraph.svg");
}

QDomDocument shapeTemplateDocumentFrom(const QByteArray &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return QDomDocument();
    return document;
}

QDomDocument shapeTemplateDocumentAt(const QString &path)
{
    registerShapeTemplates();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QDomDocument();
    return shapeTemplateDocumentFrom(file.readAll());
}

QDomDocument shapeTemplateDocument()
{
    return shapeTemplateDocumentAt(shapeTemplateResourcePath());
}
