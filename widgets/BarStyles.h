/*
 * Holds Qt style sheets as compile-time texts, which lookFor() in TBButton.cpp pairs into a hover
 * and a normal look for a button kind and state. Every sheet begins with a rule that removes the
 * border of a flat button; the rules after it paint the background and, in the text and list
 * groups, the text colour and rounded corners. setStyleSheet() replaces the former sheet as a
 * whole, so each text must repeat all it needs. A sheet changes the look alone: the disabled ones
 * do not stop clicks.
 */
#pragma once

// Style sheets of the picture buttons. The texts are the buttons' look and are compared nowhere,
// but they are kept character for character (trailing blanks included) so that every form shows
// the same look.
namespace BarStyles {

// Tool bars, top bar, exit-full-screen button.
inline constexpr char kPlain[] = "QPushButton:flat { border: none; }";
// Has the same rules as kPlain; the blank at the end means nothing to the style sheet parser.
inline constexpr char kPlainTrailing[] = "QPushButton:flat { border: none; } ";
// Leaves the background unset until the button is held down, when the :pressed rule fills it.
inline constexpr char kNormal[]
    = "QPushButton:flat { border: none; } QPushButton:pressed{background-color: rgb(12, 223, "
      "208);}";
// The fill has no :pressed condition, so the colour that kNormal shows only during a press stays
// on.
inline constexpr char kActive[]
    = "QPushButton:flat { border: none; } QPushButton {background-color: rgb(12, 223, 208);}";
// Used on leave where kActive is used on enter, so an active button looks the same with and
// without the pointer.
inline constexpr char kActiveTrailing[]
    = "QPushButton:flat { border: none; } QPushButton {background-color: rgb(12, 223, 208);} ";
// The gradient runs from the bottom edge (y 1) up to y 0.94 and is solid until its last
// thousandth, then transparent. Padding carries both ends on, so only the lowest 6% is coloured: a
// strip of 3 pixels on a button 50 pixels high.
inline constexpr char kHover[]
    = "QPushButton:flat { border: none; } QPushButton{background-color: "
      "qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, y2:0.94, stop:0.999 rgba(12, 223, 208, "
      "255), stop:1 rgba(12, 223, 208, 0));} QPushButton:pressed{background-color: rgb(12, 223, "
      "208);}";

// Bottom bars of the playback and sharing forms.
inline constexpr char kBottomHover[]
    = "QPushButton:flat { border: none; } QPushButton{background-color: "
      "qlineargradient(spread:pad, x1:0.5, y1:0.05, x2:0.5, y2:0, stop:0 rgba(12, 223, 208, 0), "
      "stop:0.05 rgba(12, 223, 208, 255));} QPushButton:pressed{background-color: rgb(12, 223, "
      "208);}";

// Text buttons of the camera settings form and the cloud upload form.
inline constexpr char kTextHover[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; border-radius: 5px; "
      "background-color: rgba(39, 199, 187,255);} QPushButton:pressed{background-color: "
      "qlineargradient(spread:pad, x1:0.517548, y1:1, x2:0.494, y2:0, stop:0 rgba(39, 199, 187, "
      "255), stop:0.754765 rgba(0, 50, 50, 255));}";
// Shades from dark at the bottom to the bright colour about halfway up, and stays bright above. It
// needs no :pressed rule, because the pointer's entry has already put kTextHover in place before a
// press.
inline constexpr char kTextNormal[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; border-radius: 5px; "
      "background-color: qlineargradient(spread:pad, x1:0.478, y1:1, x2:0.5, y2:0, stop:0 "
      "rgba(0, 100, 100, 255), stop:0.505932 rgba(39, 199, 187, 255));}";
// Repeats the gradient of the :pressed rule in kTextHover, so an active button goes on looking
// held down.
inline constexpr char kTextActive[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; border-radius: 5px; "
      "background-color: qlineargradient(spread:pad, x1:0.517548, y1:1, x2:0.494, y2:0, stop:0 "
      "rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";
// A flat fill and gray text, with no :pressed rule, so a press gives no visible answer.
inline constexpr char kTextDisabled[]
    = "QPushButton:flat { border: none;} QPushButton{color: gray; border-radius: 5px; "
      "background-color: rgb(19, 50, 51);}";
// Starts from the same bottom colour as kTextNormal but darkens upwards to the fill of
// kTextDisabled.
inline constexpr char kUploadNormal[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; border-radius: 5px; "
      "background-color: qlineargradient(spread:pad, x1:0.478, y1:1, x2:0.5, y2:0, stop:0 "
      "rgba(0, 100, 100, 255), stop:0.505932 rgb(19, 50, 51));}";
// Differs from kUploadNormal in the text colour alone; a change to one gradient belongs in the
// other too.
inline constexpr char kUploadDisabled[]
    = "QPushButton:flat { border: none;} QPushButton{color: gray; border-radius: 5px; "
      "background-color: qlineargradient(spread:pad, x1:0.478, y1:1, x2:0.5, y2:0, stop:0 "
      "rgba(0, 100, 100, 255), stop:0.505932 rgb(19, 50, 51));}";

// List buttons of the options form.
inline constexpr char kListHover[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; text-align: left; "
      "border-radius: 5px; background-color: rgba(39, 199, 187,255);} "
      "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0.517548, y1:1, "
      "x2:0.494, y2:0, stop:0 rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";
// Shares its fill with kListDisabled, so only white against gray text tells the two apart.
inline constexpr char kListNormal[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; text-align: left; "
      "border-radius: 5px; background-color: rgb(19, 50, 51);}";
// The :pressed gradient of kListHover made permanent; the left alignment is repeated so that the
// text does not jump to the centre.
inline constexpr char kListActive[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; text-align: left; "
      "border-radius: 5px; background-color: qlineargradient(spread:pad, x1:0.517548, y1:1, "
      "x2:0.494, y2:0, stop:0 rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";
inline constexpr char kListDisabled[]
    = "QPushButton:flat { border: none;} QPushButton{color: gray; text-align: left; "
      "border-radius: 5px; background-color: rgb(19, 50, 51);}";

// Text buttons of the power-frequency and time-lapse forms (two blanks in the hover text).
inline constexpr char kLargeTextHover[]
    = "QPushButton:flat { border: none;} QPushButton{font: Normal 12pt \"Arial\";  color: white; "
      "border-radius: 5px; background-color: rgba(39, 199, 187,255);} "
      "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0.517548, y1:1, "
      "x2:0.494, y2:0, stop:0 rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";
// The font is part of the sheet and has to be the same in the hover, normal and active texts, or
// the caption would change size as the pointer comes and goes.
inline constexpr char kLargeTextNormal[]
    = "QPushButton:flat { border: none;} QPushButton{font: Normal 12pt \"Arial\"; color: white; "
      "border-radius: 5px; background-color: rgb(19, 50, 51);}";
// Serves as both hover and normal look, so an active button does not react to the pointer.
inline constexpr char kLargeTextActive[]
    = "QPushButton:flat { border: none;} QPushButton{font: Normal 12pt \"Arial\"; color: white; "
      "border-radius: 5px; background-color: qlineargradient(spread:pad, x1:0.517548, y1:1, "
      "x2:0.494, y2:0, stop:0 rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";

} // namespace BarStyles
