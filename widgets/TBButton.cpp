/*
 * Changes a button's look as the pointer enters and leaves. Both events run applyLook(), which has
 * lookFor() find the pair for the button's kind and state, takes its hover or normal entry and
 * applies it as an icon or a style sheet. Setting the state only stores the number, so a new state
 * shows at the next enter or leave unless the owner changes the look itself.
 */
#include "widgets/TBButton.h"

#include "widgets/BarStyles.h"
#include "widgets/ButtonPictures.h"

namespace {

// What a kind shows for a state: a picture or a style sheet, with the pointer inside (hover) and
// outside (normal). Both empty: the button keeps its look.
struct Look
{
    // Tells applyLook() how to read the two texts: as picture names when true, as style sheets
    // when false.
    bool picture = false;
    // Both pointers refer to literals or BarStyles constants, which live as long as the program,
    // so a Look can be copied freely.
    const char *hover = nullptr;
    const char *normal = nullptr;
};

Look style(const char *hover, const char *normal)
{
    return Look { false, hover, normal };
}

Look picture(const char *hover, const char *normal)
{
    return Look { true, hover, normal };
}

// Kinds that return without testing the state look the same in all states. The others break out
// for a state they do not list and end at the empty Look, as kind 0 does for state 2.
Look lookFor(int kind, int state)
{
    using namespace BarStyles;
    switch (kind) {
    case 0:
        if (state == 0)
            return style(kHover, kNormal);
        if (state == 1)
            return style(kActive, kActiveTrailing);
        break;
    case 1:
        return picture("BMP/RightBar/ToolBarHideR_H.png", "BMP/RightBar/ToolBarHideR_N.png");
    case 2:
        return picture("BMP/LeftBar/ToolBarHideL_H.png", "BMP/LeftBar/ToolBarHideL_N.png");
    case 5:
        return picture(
            ":/BMP/AboutWnd/download_update_H.png", ":/BMP/AboutWnd/download_update_N.png");
    case 12:
        if (state == 0)
            return style(kTextHover, kTextNormal);
        if (state == 1)
            return style(kTextActive, kTextActive);
        if (state == 2)
            return style(kTextDisabled, kTextDisabled);
        break;
    case 14:
        // kBottomHover draws its strip along the top edge, about 5% of the height, where the hover
        // strip of kind 0 lies along the bottom.
        if (state == 0)
            return style(kBottomHover, kPlain);
        if (state == 1)
            return style(kActive, kActiveTrailing);
        break;
    case 15:
        if (state == 0)
            return style(kListHover, kListNormal);
        if (state == 1)
            return style(kListActive, kListActive);
        if (state == 2)
            return style(kListDisabled, kListDisabled);
        break;
    case 16:
        return picture("BMP/MenuClose/menu_H.png", "BMP/MenuClose/menu_N.png");
    case 17:
        return picture("BMP/MenuClose/close_H.png", "BMP/MenuClose/close_N.png");
    case 18:
        if (state == 0)
            return picture("BMP/SliderOnOff/off_H.png", "BMP/SliderOnOff/off_N.png");
        if (state == 1)
            return picture("BMP/SliderOnOff/on_H.png", "BMP/SliderOnOff/on_N.png");
        // States 2 and 3 give one picture for both pointer positions, so the disabled switch does
        // not light up but still shows whether it is off or on.
        if (state == 2)
            return picture("BMP/SliderOnOff/off_D.png", "BMP/SliderOnOff/off_D.png");
        if (state == 3)
            return picture("BMP/SliderOnOff/on_D.png", "BMP/SliderOnOff/on_D.png");
        break;
    case 19:
        if (state == 0)
            return picture("BMP/RadioBtn/radio_btn_off_H.png", "BMP/RadioBtn/radio_btn_off_N.png");
        if (state == 1)
            return picture("BMP/RadioBtn/radio_btn_on_H.png", "BMP/RadioBtn/radio_btn_on_N.png");
        break;
    case 20:
        if (state == 0)
            return style(kLargeTextHover, kLargeTextNormal);
        if (state == 1)
            return style(kLargeTextActive, kLargeTextActive);
        break;
    case 21:
        return picture("BMP/RecWnd/stop_H.png", "BMP/RecWnd/stop_N.png");
    case 22:
        // Shares the hover and active sheets with kind 12; only the normal and disabled ones are
        // its own.
        if (state == 0)
            return style(kTextHover, kUploadNormal);
        if (state == 1)
            return style(kTextActive, kTextActive);
        if (state == 2)
            return style(kUploadDisabled, kUploadDisabled);
        break;
    default:
        break;
    }
    return Look {};
}

} // namespace

TBButton::TBButton(QWidget *parent, int kind, int id)
    : QPushButton(nullptr)
    , m_kind(kind)
    , m_id(id)
{
    Q_UNUSED(parent);
}

void TBButton::setPicture(const QString &name)
{
    // Stored before loading, so pictureName() returns the requested name even when the picture is
    // missing and the icon is empty.
    m_pictureName = name;
    setIcon(ButtonPictures::icon(name));
}

void TBButton::enterEvent(QEvent *event)
{
    applyLook(true);
    QPushButton::enterEvent(event);
}

void TBButton::leaveEvent(QEvent *event)
{
    applyLook(false);
    QPushButton::leaveEvent(event);
}

void TBButton::applyLook(bool pointerInside)
{
    const Look look = lookFor(m_kind, m_state);
    const char *chosen = pointerInside ? look.hover : look.normal;
    // A state without a look leaves the last one in place: a kind 0 button showing its active fill
    // keeps it when state 1 becomes 2.
    if (!chosen)
        return;
    // An icon and a style sheet do not clear each other; this works because each kind in lookFor()
    // uses one sort for all its states.
    if (look.picture)
        setPicture(QString::fromLatin1(chosen));
    else
        setStyleSheet(QString::fromLatin1(chosen));
}
