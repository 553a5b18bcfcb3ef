/*
 * Builds the path and query of requests to the camera's CGI programs, without sending them. The
 * request functions choose a program by kind and a query text, and target joins the two and splits
 * them at the first '?'. Nothing is stored between calls.
 */
#include "netcam/WirelessRegisterRequest.h"

QString WirelessRegisterRequest::programOf(int kind)
{
    switch (kind) {
    case kPropietary:
        return QStringLiteral("/cgi-bin/admin/cgiIoctlPropietary.cgi?");
    case kV4lTable:
        return QStringLiteral("/cgi-bin/admin/cgiV4lCtl.cgi");
    case kVideoSize:
        return QStringLiteral("/cgi-bin/admin/cgiApiVSize.cgi");
    case kFrameRate:
        return QStringLiteral("/cgi-bin/admin/cgiApiVFRate.cgi");
    case kDcCtrl:
    default:
        return QStringLiteral("/cgi-bin/admin/cgiIoctlDcCtrl.cgi?");
    }
}

WirelessRegisterRequest::Target WirelessRegisterRequest::target(int kind, const QString &queryText)
{
    // Some programs bring their own '?', so write(5, 12, kDcCtrl) splits into
    // /cgi-bin/admin/cgiIoctlDcCtrl.cgi and id=5,value=12.
    const QString whole = programOf(kind) + queryText;
    const int mark = whole.indexOf(QLatin1Char('?'));
    if (mark < 0)
        return Target { whole, QByteArray() };
    QByteArray query = whole.mid(mark + 1).toLatin1();
    if (query.isNull())
        query = QByteArray(""); // a "?" with nothing after it is still a query
    return Target { whole.left(mark), query };
}

WirelessRegisterRequest::Target WirelessRegisterRequest::write(uint reg, uint value, int kind)
{
    // A kind the camera has no program for is the extension program's, with its query.
    if (kind < kPropietary || kind > kFrameRate)
        kind = kDcCtrl;
    // From kVideoSize on the query is the bare value: 2 gives the query 2, and reg is not used.
    if (kind >= kVideoSize)
        return target(kind, QStringLiteral("?%1").arg(value));
    return target(kind, QStringLiteral("id=%1,value=%2").arg(reg).arg(value));
}

WirelessRegisterRequest::Target WirelessRegisterRequest::read(uint reg, int kind)
{
    return target(kind, QStringLiteral("id=%1").arg(reg));
}

WirelessRegisterRequest::Target WirelessRegisterRequest::controlTable(bool allControls)
{
    return target(kV4lTable, allControls ? QStringLiteral("id=ff") : QString());
}

WirelessRegisterRequest::Target WirelessRegisterRequest::videoSize()
{
    return target(kVideoSize, QString());
}

std::optional<uint> WirelessRegisterRequest::nextLampValue(uint current)
{
    // The value steps 0, 1, 2, 3 and back to 0; a current value above 3 gives no next one.
    if (current > 3)
        return std::nullopt;
    return extensionValue(kLamp, (current + 1) % 4);
}

QByteArray WirelessRegisterRequest::tableTag(int element, uint control)
{
    // Element 1 and control 5 give 16777216 + 5, the text 16777221; control must stay below
    // 16777216 or it runs into the element's bits.
    return QByteArray::number((uint(element) << 24) | control);
}
