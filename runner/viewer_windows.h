#pragma once
// The Exhibit and Diagram windows: a browser showing one file of the media folder and a
// Close button that only hides the window, so the next button click reuses it.
#include "platform/forms.h"
#include <QRect>
#include <QSize>
class QPushButton;
class html_view;

struct viewer_layout {
    QString name;
    const char *browser_name;
    QSize design;  // twips
    QSize minimum; // twips
    QRect browser; // twips
    QRect close;   // twips
    int close_bottom_gap;
    bool close_is_default;
};

class viewer_window : public form {
public:
    explicit viewer_window(const viewer_layout &layout);
    void form_load() override;
    void form_resize() override;

private:
    viewer_layout layout_;
    html_view *browser_;
    QPushButton *close_;
    int width_gap_ = 0, height_gap_ = 0;
};

struct exhibit_window : viewer_window {
    exhibit_window();
};
struct diagram_window : viewer_window {
    diagram_window();
};
