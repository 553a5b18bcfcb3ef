/*
 * Shows a square outline in a floating window that takes no input. setCursorRect moves the window
 * and, when the size changes, takes the outline for that size from m_pixmaps, drawing it with
 * eraserPixmap on first use. paintEvent then copies m_current to the window.
 */
#include "whiteboard/shapes/VxCursorWidget.h"

#include <QPainter>
#include <QtGlobal>

namespace {

bool sameValue(int a, int b)
{
    // For ints the tolerance is at most about 0.002, so only equal values pass; using <= rather
    // than < lets 0 match 0.
    return qAbs(double(a) - double(b)) <= 1e-12 * qMax(qAbs(double(a)), qAbs(double(b)));
}

} // namespace

VxCursorWidget::VxCursorWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setEnabled(false);
    setGeometry(0, 0, 1, 1);
}

QPixmap VxCursorWidget::eraserPixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 8));
    painter.drawRect(QRect(0, 0, size.width(), size.height()));
    return pixmap;
}

void VxCursorWidget::setCursorRect(QRect r)
{
    const QRect current = geometry();
    if (sameValue(r.x(), current.x()) && sameValue(r.y(), current.y())
        && sameValue(r.width(), current.width()) && sameValue(r.height(), current.height()))
        return;
    QRect placed = r;
    if (QWidget *canvas = parentWidget())
        placed.moveTopLeft(canvas->mapToGlobal(r.topLeft() - canvas->pos()));
    // A move alone keeps the pixmap in use. A new size looks one up, 40 by 40 under the key
    // '40',40.
    const bool resized = placed.size() != current.size();
    setGeometry(placed);
    if (!resized)
        return;
    const QString key = QStringLiteral("'%1',%2").arg(r.width()).arg(r.height());
    auto found = m_pixmaps.find(key);
    if (found == m_pixmaps.end())
        found = m_pixmaps.insert(key, eraserPixmap(r.size()));
    m_current = found.value();
    update();
}

void VxCursorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source mode replaces the window's pixels, alpha included, so the clear middle is not blended
    // over older content.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, m_current);
}
