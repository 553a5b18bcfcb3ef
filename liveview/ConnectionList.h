#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The connections a form makes between the forms it wires, kept in the order they were made,
// each with a name "Sender::signal -> Receiver::member". Nothing disconnects through the list;
// it only lets the program (and its tests) see what was wired.
//
// A delivery probe, when one is installed before the connections are made, is told the name of
// each connection every time that connection has delivered (right after its receiver ran), so a
// test sees in which order the receivers of one signal are called.
class ConnectionList
{
public:
    using Probe = std::function<void(const QString &name)>;

    template <typename Sender, typename Signal, typename Receiver, typename Member>
    QMetaObject::Connection link(const char *name, const Sender *sender, Signal signal,
        const Receiver *receiver, Member member)
    {
        QMetaObject::Connection connection;
        if (sender && receiver)
            connection = QObject::connect(sender, signal, receiver, member);
        append(name, connection);
        if (connection && probeInstalled()) {
            const QString text = QString::fromLatin1(name);
            QObject::connect(sender, signal, receiver, [text] { deliver(text); });
        }
        return connection;
    }

    void append(const char *name, const QMetaObject::Connection &connection);

    const QVector<QMetaObject::Connection> &connections() const { return m_connections; }
    const QStringList &names() const { return m_names; }
    int size() const { return m_connections.size(); }
    // The names of the connections that were not made (a missing end).
    QStringList failed() const;

    // Installs (or, with an empty probe, removes) the delivery probe for connections made from
    // now on. GUI thread only.
    static void setDeliveryProbe(Probe probe);

private:
    static bool probeInstalled();
    static void deliver(const QString &name);

    QVector<QMetaObject::Connection> m_connections;
    QStringList m_names;
};
