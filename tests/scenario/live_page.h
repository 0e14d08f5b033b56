#pragma once
// The live document in a window's browser, read and driven as a user and a browser's
// developer tools would: scripts evaluated in it, keys and mouse clicks delivered to the
// web view as input events.
#include "tests/scenario/keys.h"
#include <QString>
class html_view;

// What a script expression gave: its value as text, or the error it raised.
struct page_value {
    bool ok = false;
    QString text; // the value, or the error
};
page_value evaluate_in_page(html_view *view, const QString &expression);

// Clicks the element with the id through the page's own click(). Throws scenario_error
// when there is none. `window` names the window in reports.
void click_page_element(html_view *view, const QString &window, const QString &id);
// Presses the key where the page has its focus, the web view taking the keyboard focus
// first as when the user turns to the page.
void press_key_in_page(html_view *view, const QString &window, const key_stroke &key);
// Clicks with the mouse the smallest visible element whose text holds the text; when that
// text lies in one of the element's own text runs, the text itself is clicked.
void click_text_in_page(html_view *view, const QString &window, const QString &text);
// Lets the page's pending handlers run and the program answer what they asked of it.
void let_page_finish(html_view *view);
