#pragma once

#include "DC_Types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <list>

class DC_Recv;
class QComboBox;
class QWidget;
class baseCameraSettingForm;

// What the settings forms of the USB camera models have in common around their
// baseCameraSettingForm panel. A form owns one as a member, constructed with the form itself.
//
// - The window: the form becomes a frameless, translucent top-level window of panel size holding
//   a named frame (a black layer at alpha 150) with the panel in it. It starts hidden.
// - Placement: centred on the main window's whole geometry, following it as it reports moves
//   and resizes (followWindow).
// - The camera: the stream engine of the running preview, borrowed from the main window, which
//   hands in null just before it deletes the engine. No camera call is made while it is null.
// - The initialising flag: set while the form reads the camera and refills its lists, so the
//   form's change handlers ignore what the refill itself causes.
// - The close: hides the form and announces it once, even when the announcement is answered
//   with another close request.
// - Pauses between camera commands, through an injectable wait (tests record them instead).
// - The output-size list and the stored output-size choice ("Resolution").
class ModelFormFrame
{
public:
    using Wait = std::function<void(int milliseconds)>;

    // form becomes the window named formName; frameName names the frame around the panel.
    ModelFormFrame(QWidget *form, const QString &formName, const QString &frameName);

    baseCameraSettingForm *panel() const { return m_panel; }

    void setCamera(DC_Recv *camera) { m_camera = camera; }
    DC_Recv *camera() const { return m_camera; }

    bool initialising() const { return m_initialising; }
    void setInitialising(bool initialising) { m_initialising = initialising; }

    // Shows the form on top.
    void show();
    // Hides the form and runs announceClose, unless a close is already running.
    void close(const std::function<void()> &announceClose);
    // The main window's geometry: the form is centred on it. A width or height of 0 or less
    // keeps the last size reported (the window only moved).
    void followWindow(int x, int y, int width, int height);

    // Blocks for the pause the camera needs between two commands.
    void wait(int milliseconds) const;
    // Replaces the blocking wait (tests); an empty one restores it.
    void setWait(Wait wait);

    // The output-size texts of formats: H264 and MJPEG entries only, in their order, each
    // "<codec>, <width>x<height>, <rate>fps" with the rate in six significant digits.
    static QStringList outputSizeItems(const std::list<DC_VideoFormat> &formats);
    // Fills the panel's output-size list with the texts of formats and selects the stored
    // choice, then writes the stored choice back. Through the panel's filler (nothing emitted),
    // or, with direct, item by item on the combo box (emits; the caller's flag guards).
    void fillOutputSizes(const std::list<DC_VideoFormat> &formats, bool direct);
    // Stores index as the output-size choice: the "Resolution" key and the settings record.
    static void storeResolution(int index);

    // One debug line for a camera command's result under name, only with "DebugMode" on:
    // success, no camera object (-252) or a refused command (-3); other results write nothing.
    static void logControlResult(int result, const QString &name);

    // The handler rule of the forms that log their results (FX200, NV900 over USB): nothing
    // while initialising, else command on the camera, or nothing without one (both give
    // kNotSent); the result is logged under name and returned.
    static constexpr int kNotSent = -246;
    int loggedCommand(const QString &name, const std::function<int(DC_Recv &)> &command);
    // Their reads into a list: with a camera, read it and select position value + offset in
    // combo when the read succeeded (a failed read keeps the current choice); the result is
    // logged under name, noCameraResult without a camera.
    void loggedRead(QComboBox *combo, int offset, const QString &name, int noCameraResult,
        const std::function<int(DC_Recv &, int *)> &read);
    // Reads the pan mode and greys the rotate row while the camera pans (reads panningValue);
    // a failed read leaves the row as it is. Logged under name (-252 without a camera).
    void loggedPanModeRead(int panningValue, const QString &name);
    // One-shot auto white balance, logged under the button's name; -252 without a camera.
    int loggedAutoWhiteBalance();

    // Reads the camera's firmware version into the panel's firmware line; the library's result,
    // kNotSent without a camera (the line then keeps its text).
    int showFirmwareVersion();

private:
    QWidget *m_form = nullptr;
    baseCameraSettingForm *m_panel = nullptr;
    DC_Recv *m_camera = nullptr;
    bool m_initialising = false;
    bool m_closing = false;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    Wait m_wait;
};
