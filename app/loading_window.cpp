/*
 * Builds the frameless please-wait window: two large centred labels on a white, bordered canvas.
 * It does nothing by itself. welcome_window::form_load shows and repaints it, then hides and
 * unloads it once the bank is numbered.
 */
#include "app/loading_window.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/window_names.h"
#include <QLabel>

loading_window::loading_window() : form(window_names::loading)
{
    // Tool plus frameless gives no title bar; the style sheet's border stands in for a frame.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    setFixedSize(px(3810), px(2205));
    setStyleSheet(QStringLiteral("QMainWindow { border: 2px solid #102a54; background: white; }"));
    auto *wait = make<QLabel>(canvas, QStringLiteral("Label1"), 240, 480, 3330, 495);
    wait->setText(QStringLiteral("Please Wait,"));
    auto *loading = make<QLabel>(canvas, QStringLiteral("Label2"), 240, 1080, 3330, 495);
    loading->setText(QStringLiteral("Loading ......"));
    for (QLabel *label : {wait, loading}) {
        set_font(label, QStringLiteral("MS Sans Serif"), 18, true);
        label->setAlignment(Qt::AlignCenter);
    }
}
