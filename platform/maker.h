#pragma once
// The maker's web and mail names. The web site's base address can be moved by the
// environment variable VEXO_MAKER_SITE (tests serve the site on loopback).
#include <QString>

QString maker_site();          // "https://www.kelvo.example", without a final "/"
QString maker_mail_domain();   // "kelvo.example"
QString support_mailbox();     // "support@kelvo.example"
QString tutor_base_address();  // the media server's folder of tutor videos, ending in "/kelvoTV/tests/"
QString media_player_download_page();
