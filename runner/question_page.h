#pragma once
// The question page: the markup of one question, its head script and the pieces the
// answer page shares with it.
#include <QString>
struct question_record;

// The text with the media folder put before the file name of its first "<img src".
QString fix_image_path(const QString &text);
// The head script: context menu, right button and selection blocked, script errors swallowed.
QString build_page_head();
// The embedded media-player block for an address.
QString build_media_player(const QString &address);
// The tab row of the page: the question tab, the only one, active.
QString build_tab_strip();
// The online-tutor address of a question; suffixes already present keep it unchanged.
QString tutor_address(const QString &tutor_id, const QStringList &media_suffixes);
// The online tutor of a question at the foot of a page: the embedded media player with a
// link to its download page, or else a link that opens the tutor.
QString online_tutor_block(const QString &tutor_id, const QStringList &media_suffixes);
// The style block that opens a page: its font size and family.
QString page_style_block();
// The link of exhibit slot i, which a click relay answers.
QString exhibit_link(int slot);
// The script the exhibit links call.
QString exhibit_link_script();
// The text of "q_bottom.ini" in the program folder, CR LF before every line.
QString read_page_prefix();
// The font size the pages use: the chosen one, or 12 while none is (below 1). The windows
// keep it as the chosen size once a page is drawn.
int page_font_size(int chosen);
// The record with the media folder put before its first picture in the text, the
// explanation and each answer, as the page shows them.
question_record with_media_paths(question_record record);
// The markup of the question, built from the working copy as given.
QString build_question_page(const question_record &record);
