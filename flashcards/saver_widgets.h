#pragma once
// The two controls of the study saver that report what ends it: the black canvas the
// mouse moves over, and the scrolling panel that holds the keyboard focus.
#include <QLabel>
#include <QPointF>
#include <QWidget>

class saver_canvas : public QWidget {
    Q_OBJECT
public:
    explicit saver_canvas(QWidget *parent);
signals:
    void mouse_moved(QPointF at);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

class saver_panel : public QLabel {
    Q_OBJECT
public:
    explicit saver_panel(QWidget *parent);
signals:
    void key_pressed();

protected:
    // Every key counts, Tab included, which would otherwise move the focus.
    bool event(QEvent *event) override;
};
