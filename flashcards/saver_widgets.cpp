/*
 * Turns raw input into saver signals: the canvas reports each mouse position even with no button
 * held, and the focusable panel swallows every key press as one signal.
 */
#include "flashcards/saver_widgets.h"
#include <QMouseEvent>

saver_canvas::saver_canvas(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void saver_canvas::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    emit mouse_moved(event->position());
}

saver_panel::saver_panel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

bool saver_panel::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        emit key_pressed();
        return true;
    }
    return QLabel::event(event);
}
