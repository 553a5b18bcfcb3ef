#pragma once

#include <QDomDocument>
#include <QString>

// The shape-template document built into the program (resources/shapes, written by
// make_shape_templates.py): one `g` per shape type, each with its parts and its `logic`.
QString shapeTemplateResourcePath();

// The document read from the resource; a null document when it cannot be read or parsed.
QDomDocument shapeTemplateDocument();
// The same read from a file or resource path; a null document when it cannot be read or parsed.
QDomDocument shapeTemplateDocumentAt(const QString &path);

// The document read from XML text; a null document when the text is not XML.
QDomDocument shapeTemplateDocumentFrom(const QByteArray &xml);
