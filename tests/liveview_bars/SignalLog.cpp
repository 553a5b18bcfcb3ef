/*
 * Listens to an object through Qt's meta-object calls instead of declared slots. The constructor
 * connects each signal of the sender's own class to a made-up method index, and qt_metacall turns
 * that index back into the signal and appends its text to the entries. Direct connections keep the
 * texts in order of emission.
 */
#include "SignalLog.h"

#include <QMetaObject>

SignalLog::SignalLog(QObject *sender)
{
    const QMetaObject *meta = sender->metaObject();
    // Own signals only; QObject's destroyed() and objectNameChanged() are not the bar's.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // QWidget's own signals (windowTitleChanged, customContextMenuRequested, ...) are noise.
        if (method.enclosingMetaObject() != meta)
            continue;
        // The index is QObject's method count plus the signal's place in m_signals, so connecting
        // must come before push_back.
        QMetaObject::connect(sender, i, this,
            QObject::staticMetaObject.methodCount() + int(m_signals.size()), Qt::DirectConnection);
        m_signals.push_back(method);
    }
}

QStringList SignalLog::take()
{
    QStringList taken = entries;
    entries.clear();
    return taken;
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // QObject takes off its own method count: the third connected signal arrives here as 2.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id >= int(m_signals.size()))
        return id - int(m_signals.size());
    const QMetaMethod &method = m_signals[size_t(id)];
    QStringList values;
    for (int k = 0; k < method.parameterCount(); ++k) {
        const QByteArray type = method.parameterTypes().at(k);
        // Slot 0 of the array is for the return value, so parameter k is at k + 1.
        void *value = arguments[k + 1];
        if (type == "bool" || type == "bool&")
            values << (*static_cast<bool *>(value) ? QStringLiteral("true")
                                                   : QStringLiteral("false"));
        else if (type == "int" || type == "int&")
            values << QString::number(*static_cast<int *>(value));
        else if (type == "qreal" || type == "double")
            values << QString::number(*static_cast<double *>(value));
        else
            values << QString::fromLatin1(type);
    }
    entries << QString::fromLatin1(method.name()) + QLatin1Char('(')
            + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    return -1;
}
