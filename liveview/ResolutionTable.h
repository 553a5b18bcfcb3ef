#pragma once

// The picture-size classes of the main window: a resolution id names a picture's size class, and
// the layout code asks each id for its height / width ratio.
class ResolutionTable
{
public:
    // Resolution id of a picture height: 1944 → 17, 1440 → 18, 2160 → 14, 1080 → 10, 720 → 5,
    // 540 → 16, 360 → 15, 1200 → 9, 768 → 4, 480 → 2, any other height → 0.
    static int resolutionIdOfHeight(int height);

    // Height / width of a resolution id: 0.5625 for 5, 10, 14, 15, 16 and 18; 0.625 for 6; 0.8
    // for 8 and 12; 0.6666667 for 13; 0.75 for every other id (unknown ones included).
    static float ratioOfResolutionId(int resolutionId);

    // Width : height of a resolution id for the letterbox of the picture area, as a float
    // (16:9, 8:5, 5:4, 3:2 or 4:3); 0 for ids that are never set.
    static float aspectOfResolutionId(int resolutionId);
};
