// The drawing overlay's surface and its undo list of full snapshots.

#include "GrabnelGlobals.h"

#include <algorithm>
#include <iterator>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// A copy of the canvas-sized corner of the surface from the last get.
QImage snapshotOfSurface()
{
    if (!g_overlayDC || g_canvasWidth <= 0 || g_canvasHeight <= 0)
        return QImage();
    return g_overlayDC->copy(0, 0, g_canvasWidth, g_canvasHeight);
}

void startList()
{
    g_undoList.clear();
    g_undoList.push_back(snapshotOfSurface());
    g_undoBase = 0;
}

// Keeps the drawing as it is now: a new current snapshot and a new entry at the end of the list.
void *backStore()
{
    if (!g_releasedFlag && !g_undoneFlag)
        g_currentSnapshot = QImage();
    g_currentSnapshot = snapshotOfSurface();
    if (g_pGDIOverlay)
        g_pGDIOverlay->releaseSurface(&g_overlayDC);
    ++annotationCount;
    g_storeFlag = true;
    // An entry needs the state before it as the head of the list.
    if (g_undoList.empty())
        startList();
    g_undoList.push_back(snapshotOfSurface());
    g_releasedFlag = false;
    g_undoneFlag = false;
    return &g_undoList.back();
}

// Drops the newest entry; the one before it becomes the current snapshot.
void stackRelease()
{
    if (annotationCount <= 0 || g_undoList.empty())
        return;
    const size_t keep = std::min<size_t>(static_cast<size_t>(annotationCount), g_undoList.size());
    --annotationCount;
    auto last = std::next(g_undoList.begin(), static_cast<long>(keep - 1));
    g_currentSnapshot = *last;
    g_undoList.erase(std::next(last), g_undoList.end());
    g_releasedFlag = true;
}

} // namespace

extern "C" {

int GDIDCSize(int width, int height)
{
    Lock lock(stateMutex());
    g_canvasWidth = width;
    g_canvasHeight = height;
    return width;
}

void ClearDC(void)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return;
    if (g_pGDIOverlay->eraseSurface() != GRABNEL_S_OK)
        debugText("GDIOverlay->EraseDC fail!!!");
    if (!g_undoneFlag)
        g_currentSnapshot = QImage();
}

void *GDIOverlay_ClearAllToStack(void)
{
    Lock lock(stateMutex());
    if (!g_pGDIOverlay)
        return nullptr;
    g_pGDIOverlay->drawingSwitch(1);
    if (g_pGDIOverlay->getSurface(&g_overlayDC) == GRABNEL_S_OK) {
        g_currentX = 0;
        g_currentY = 0;
    }
    if (g_pGDIOverlay->eraseSurface() != GRABNEL_S_OK)
        debugText("GDIOverlay->EraseDC fail!!!");
    return backStore();
}

int GDIOverlay_RestrictStack(void)
{
    Lock lock(stateMutex());
    if (g_undoList.empty())
        return annotationCount;
    g_undoList.pop_front();
    ++g_undoBase;
    --annotationCount;
    return annotationCount;
}

void GDIOverlay_StackRelease(void)
{
    Lock lock(stateMutex());
    stackRelease();
}

void GDIOverlay_StackRelease_ForChangeResolution(void)
{
    Lock lock(stateMutex());
    if (g_undoList.empty())
        return;
    stackRelease();
    if (annotationCount == 0) {
        debugText("0 == annotationCount");
        g_undoList.clear();
        g_currentSnapshot = QImage();
    }
}

} // extern "C"
