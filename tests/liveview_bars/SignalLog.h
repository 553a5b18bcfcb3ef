#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <vector>

// Records every signal of one object in the order they are emitted, with their arguments, as
// "Name(arg, ...)" texts: "AnnotationToolChanged(2)", "SearchWindowButtonclicked(true)". One log
// shows the order across signals, which separate QSignalSpy objects cannot.
class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject *sender);

    QStringList entries;

    QStringList take();

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    std::vector<QMetaMethod> m_signals;
};
