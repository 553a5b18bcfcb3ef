#pragma once

#include <QCursor>
#include <QPoint>
#include <QString>
#include <QWidget>

class VxSpotLightView;

// The widget inside the spotlight proxy's container that holds the view and forwards the proxy's
// calls to it. It fills its container whatever the container's size, and tells the view whenever
// its own size changed.
class VxSpotLightWgt : public QWidget
{
    Q_OBJECT

public:
    // The middle argument is kept for callers that pass one; it is not used.
    VxSpotLightWgt(QWidget *parent, void *unused, bool curtain);

    void ensureView();
    VxSpotLightView *view() const { return m_view; }
    QCursor cursorAt(QPoint pos);
    void pressAt(QPoint pos);
    void moveAt(QPoint pos);
    void releaseAt(QPoint pos);
    void setShape(QString shape);
    void refreshGeometry();

    QSize sizeHint() const override;

signals:
    void signalToolClose();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    VxSpotLightView *m_view = nullptr;
    bool m_curtain = false;
};
