#pragma once

#include <QString>
#include <QUrl>

// The two links of the About page. Build settings: define KX_ABOUT_WEB_SITE or
// KX_ABOUT_SUPPORT_PAGE (e.g. -DKX_ABOUT_WEB_SITE="\"https://example.org\"") to point them
// elsewhere. By default they open the documentation shipped in the docs folder beside the
// program.
#ifndef KX_ABOUT_WEB_SITE
#define KX_ABOUT_WEB_SITE "docs/index.html"
#endif
#ifndef KX_ABOUT_SUPPORT_PAGE
#define KX_ABOUT_SUPPORT_PAGE "docs/support.html"
#endif

namespace AboutLinks {

// setting is a web address (http or https) or a path; a relative path resolves from
// programFolder. Paths always become file URLs, never a command.
QUrl resolve(const QString &setting, const QString &programFolder);

inline QString webSiteSetting()
{
    return QStringLiteral(KX_ABOUT_WEB_SITE);
}

inline QString supportPageSetting()
{
    return QStringLiteral(KX_ABOUT_SUPPORT_PAGE);
}

} // namespace AboutLinks
