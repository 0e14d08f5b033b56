#pragma once
// The documents the manual-page window shows: a page as man gave it (groff's HTML, or plain
// text), or a notice saying why there is none. Each one forbids scripts and every load from
// outside its own folder, as man's output is shown as untrusted content.
#include "manual_pages/man_command.h"
#include "manual_pages/package_lookup.h"

// The size of the plain text of a page, in CSS pixels: man lays it out for as many
// characters of it as fit the window.
inline constexpr int manual_text_pixels = 14;

// The page man gave, made into the document shown.
QString shown_manual_page(const man_page &page, const manual_reference &reference);
// A page that is not installed: where it would come from, as far as this computer can tell,
// and the question's reference text.
QString not_installed_notice(const manual_reference &page, const QString &reference_text, const package_finding &finding);
// man missing, stopped or failing, with the question's reference text.
QString failure_notice(const manual_reference &page, const QString &reference_text, const man_page &outcome);
// What shows while man runs.
QString opening_notice(const manual_reference &page);
