#pragma once
// A list box that reports a double-click anywhere on it, on a line or not, as the
// results screen's question list needs to answer a double-click with nothing selected.
// Enter is the keyboard's double-click.
#include <QListWidget>

class list_box : public QListWidget {
    Q_OBJECT
public:
    explicit list_box(QWidget *parent = nullptr);
public slots:
    void double_click() { emit double_clicked(); }
signals:
    void double_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
