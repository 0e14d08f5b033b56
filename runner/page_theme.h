#pragma once
// The look of the question and answer pages under a dark colour scheme. Their text stays as
// written: the dark look is a style block of its own in the page head, after the head's own
// styles, and nothing at all under a light scheme.
#include <QString>

// The question page's head (the prefix file's text) with the dark block before its end.
QString with_page_theme(const QString &head);
// The answer page's dark stylesheet, for beside its own look; empty under a light scheme.
QString answer_page_theme();
