/*
 * Builds a cursor list whose order is the handle number, so entries must not be reordered. The
 * constructor fills it through init, which can run again because it clears the list first.
 */
#include "whiteboard/items/CItemCursorManager.h"

#include "whiteboard/items/PictureFolder.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>

CItemCursorManager::CItemCursorManager()
{
    init();
}

CItemCursorManager::~CItemCursorManager() = default;

void CItemCursorManager::init()
{
    // Shared by all instances, so only one list is built at a time.
    static QMutex buildMutex;
    QMutexLocker locker(&buildMutex);
    m_cursors.clear();
    for (const Qt::CursorShape shape : { Qt::SizeAllCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
             Qt::ArrowCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
             Qt::SizeBDiagCursor, Qt::SizeHorCursor })
        m_cursors.append(QCursor(shape));
    const QString rotatePicture
        = PictureFolder::path(QStringLiteral("BMP/AnnotationWnd/Rotate.png"));
    // Without a readable picture the list ends at index 8, so check the size before using 9.
    if (QFileInfo::exists(rotatePicture)) {
        const QPixmap picture
            = QPixmap(rotatePicture).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!picture.isNull())
            m_cursors.append(QCursor(picture, picture.width() / 2, picture.height() / 2));
    }
}
