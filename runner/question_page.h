#pragma once
// The question page: the markup of one question, its head script and the pieces the
// answer page shares with it.
#include <QString>
struct question_record;

// CR LF, the line end of every page and file the program writes.
inline const QString crlf = QStringLiteral("\r\n");

// The text with the media folder put before the file name of its first "<img src".
QString fix_image_path(const QString &text);
// The head script: context menu, right button and selection blocked, script errors swallowed.
QString build_page_head();
// The embedded media-player block for an address.
QString build_media_player(const QString &address);
// The tab row of the page.
QString build_tab_strip(int active_tab);
// The online-tutor address of a question; suffixes already present keep it unchanged.
QString tutor_address(const QString &tutor_id, const QStringList &media_suffixes);
// The text of "q_bottom.ini" in the program folder, CR LF before every line.
QString read_page_prefix();
// The markup of the question, built from the working copy (whose image paths it fixes).
QString build_question_page(question_record &record);
