/*
 * Keeps connection handles and their names in two parallel lists, where one index means the same
 * link in both, and holds the single delivery probe that all lists share.
 */
#include "liveview/ConnectionList.h"

namespace {

ConnectionList::Probe &probe()
{
    static ConnectionList::Probe instance;
    return instance;
}

} // namespace

void ConnectionList::append(const char *name, const QMetaObject::Connection &connection)
{
    m_connections.append(connection);
    m_names.append(QString::fromLatin1(name));
}

QStringList ConnectionList::failed() const
{
    QStringList names;
    for (int i = 0; i < m_connections.size(); ++i) {
        // A handle tests false when connect failed or was skipped for a null end.
        if (!m_connections.at(i))
            names.append(m_names.at(i));
    }
    return names;
}

void ConnectionList::setDeliveryProbe(Probe newProbe)
{
    probe() = std::move(newProbe);
}

bool ConnectionList::probeInstalled()
{
    return static_cast<bool>(probe());
}

void ConnectionList::deliver(const QString &name)
{
    if (probe())
        probe()(name);
}
