#pragma once

#include <memory>

class VxSlideScene;
class VxSpotLightToolProxyWidget;

// The curtain and the spotlight of the annotation window: each a whiteboard spotlight proxy made
// on first use and kept until reset, shown by adding it to the scene and hidden by taking it out
// again. The rectangles follow the scene's rect (the picture's pixel size): the curtain covers it,
// the spotlight reaches 10 units beyond every edge and lies at z 999999. Whether a cover counts
// as shown is the window's business; this class only moves the proxies in and out of scenes.
class SceneCovers
{
public:
    SceneCovers();
    ~SceneCovers();
    SceneCovers(const SceneCovers &) = delete;
    SceneCovers &operator=(const SceneCovers &) = delete;

    static constexpr double kSpotlightZ = 999999.0;

    void showCurtain(VxSlideScene *scene);
    void showSpotlight(VxSlideScene *scene);
    // Hides the visible covers and takes them out of their scene; both are kept.
    void hideAll();
    // Deletes both covers.
    void reset();
    // Takes the visible curtain, else the visible spotlight, out of its scene and puts it back,
    // so that it lies above every item, also one an undo brought back.
    void raise();
    // The scene is about to be deleted, which would delete the covers in it: they leave it first.
    void leaveScene(VxSlideScene *scene);
    // "Ellipse" or "Rectangle" for the spotlight's hole, when the spotlight is visible.
    bool setSpotlightShape(bool ellipse);

    VxSpotLightToolProxyWidget *curtain() const { return m_curtain.get(); }
    VxSpotLightToolProxyWidget *spotlight() const { return m_spotlight.get(); }

private:
    std::unique_ptr<VxSpotLightToolProxyWidget> m_curtain;
    std::unique_ptr<VxSpotLightToolProxyWidget> m_spotlight;
};
