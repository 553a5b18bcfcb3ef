/*
 * Asks a newly initialised finder for the model of the camera at an index, with or without its
 * location.
 */
#include "app/DcFindCameraIdentifier.h"

#include "DC_Find.h"

int DcFindCameraIdentifier::modelWithLocation(int index, QString &location)
{
    DC_Find finder;
    finder.initialize();
    // Zero-filled, so the location is empty if the library writes nothing.
    char buffer[DC_Find::kLocationBufferSize] = {};
    const int model = finder.getDevModelwithLocation(buffer, sizeof buffer, index);
    location = QString::fromLocal8Bit(buffer);
    return model;
}

int DcFindCameraIdentifier::model(int index)
{
    DC_Find finder;
    finder.initialize();
    return finder.getDevModel(index);
}
