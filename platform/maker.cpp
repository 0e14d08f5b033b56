/*
 * Builds the maker's web and mail addresses; only the site's base reads the environment, and the
 * others are fixed or built on it.
 */
#include "platform/maker.h"
#include <QtGlobal>

QString maker_site()
{
    QString site = qEnvironmentVariable("VEXO_MAKER_SITE", QStringLiteral("https://www.kelvo.example"));
    // Every trailing slash goes, so a base ending in "//" still joins "/player/download.htm" with
    // one slash.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site;
}

QString maker_mail_domain()
{
    return QStringLiteral("kelvo.example");
}

QString support_mailbox()
{
    return QStringLiteral("support@") + maker_mail_domain();
}

QString tutor_base_address()
{
    return QStringLiteral("https://media.kelvo.example/kelvoTV/tests/");
}

QString media_player_download_page()
{
    return maker_site() + QStringLiteral("/player/download.htm");
}
