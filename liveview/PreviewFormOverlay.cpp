// The main window's history of the capture library's overlay: text entries and clear-all steps,
// with the library's undo stack released and limited in step with it.

#include "annotation/PaintForm.h"
#include "annotation/TxtInputDialog.h"
#include "liveview/GrabnelOverlayStack.h"
#include "liveview/PreviewForm.h"
#include "store/RegIniInfo.h"

namespace {

// The number of overlay levels kept for undo.
constexpr int kMaxOverlayLevels = 10;

bool overlayInUse()
{
    return g_RegIniInfo.SimpleMode != 0;
}

} // namespace

IOverlayStack &PreviewForm::overlayStack()
{
    if (!m_services.overlayStack)
        m_services.overlayStack = std::make_shared<GrabnelOverlayStack>();
    return *m_services.overlayStack;
}

void PreviewForm::countOverlayLevel()
{
    ++m_nOverlayStackCount;
    if (m_nOverlayStackCount > kMaxOverlayLevels) {
        overlayStack().dropOldestLevel();
        --m_nOverlayStackCount;
    }
}

void PreviewForm::ClearAnnotationForGDI()
{
    // A clear the program makes by itself leaves nothing for the drawing's undo to bring back,
    // whether or not the capture library's overlay is in use. The drawing's own clear (connected
    // to ClearAnnotation before this slot) has run by now, so its step goes as well.
    if (m_pPaintForm)
        m_pPaintForm->ClearCommandHistory();
    if (!overlayInUse())
        return;
    overlayStack().clearSurface();
    for (int level = 0; level < m_nOverlayStackCount; ++level)
        overlayStack().releaseNewestLevel();
    m_OverlayHistory.clear();
    m_nOverlayStackCount = 0;
}

void PreviewForm::GDIClearAll()
{
    if (!overlayInUse() || m_nOverlayStackCount <= 0)
        return;
    overlayStack().clearSurface();
    if (!m_OverlayHistory.empty()
        && m_OverlayHistory.back().toolIndex == OverlayStep::kClearAllTool)
        return;
    overlayStack().pushClearedLevel();
    OverlayStep step;
    step.toolIndex = OverlayStep::kClearAllTool;
    step.sequence = static_cast<int>(m_OverlayHistory.size()) + 1;
    m_OverlayHistory.push_back(step);
    countOverlayLevel();
}

void PreviewForm::GDIUpdateText(QString text, int x, int y)
{
    if (!overlayInUse() || text.isEmpty())
        return;
    OverlayStep step;
    step.x = x;
    step.y = y;
    step.toolIndex = g_RegIniInfo.Annotation_Tool_Index;
    step.colorIndex = g_RegIniInfo.Annotation_ColorState;
    step.fonts.append(m_OverlayFont);
    step.texts.append(text);
    step.sequence = static_cast<int>(m_OverlayHistory.size()) + 1;
    m_OverlayHistory.push_back(step);
    countOverlayLevel();
}

void PreviewForm::GDIUpdateFontType(QFont font, int size)
{
    if (!overlayInUse())
        return;
    if (size > 0)
        font.setPointSize(size);
    m_OverlayFont = font;
    m_nOverlayFontSize = size;
    if (m_pTxtInputDialog)
        m_pTxtInputDialog->SetTextFont(m_OverlayFont);
}
