/*
 * Stateless lookups that turn a picture height into an id, and an id into its shape. For example,
 * 1080 gives id 10, whose ratio is 0.5625 and whose aspect is 16:9.
 */
#include "liveview/ResolutionTable.h"

int ResolutionTable::resolutionIdOfHeight(int height)
{
    switch (height) {
    case 1944:
        return 17;
    case 1440:
        return 18;
    case 2160:
        return 14;
    case 1080:
        return 10;
    case 720:
        return 5;
    case 540:
        return 16;
    case 360:
        return 15;
    case 1200:
        return 9;
    case 768:
        return 4;
    case 480:
        return 2;
    default:
        return 0;
    }
}

float ResolutionTable::ratioOfResolutionId(int resolutionId)
{
    switch (resolutionId) {
    case 5:
    case 10:
    case 14:
    case 15:
    case 16:
    case 18:
        return 0.5625f;
    case 6:
        return 0.625f;
    case 8:
    case 12:
        return 0.8f;
    case 13:
        return 0.6666667f;
    default:
        return 0.75f;
    }
}

// The inverse of ratioOfResolutionId() for most listed ids, but 0, 20 and 30 give 16:9 here and
// 0.75 there.
float ResolutionTable::aspectOfResolutionId(int resolutionId)
{
    switch (resolutionId) {
    case 0:
    case 5:
    case 10:
    case 14:
    case 15:
    case 16:
    case 18:
    case 20:
    case 30:
        return 16.0f / 9.0f;
    case 6:
        return 8.0f / 5.0f;
    case 8:
    case 12:
        return 5.0f / 4.0f;
    case 13:
        return 3.0f / 2.0f;
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 9:
    case 11:
    case 17:
        return 4.0f / 3.0f;
    default:
        // Zero means no shape is known, so test for it before dividing by the result.
        return 0.0f;
    }
}
