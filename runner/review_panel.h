#pragma once
// The question overview: every position of the quiz with the start of its text, whether
// it is answered and whether it is marked, filtered; a click or Enter on a position asks
// the question window to go there.
#include "runner/review_list.h"
#include <QFrame>
#include <QList>
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class review_panel : public QFrame {
    Q_OBJECT
public:
    explicit review_panel(QWidget *parent);
    // Shows the panel listing the quiz as it stands, the given position chosen.
    void open_at(int position);
    // Takes the place of the page, laid out at once, shown or not.
    void cover(const QWidget *page);

signals:
    void position_chosen(int position);
    // Closed without a choice (Close or Esc).
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill(int chosen_position);
    void choose(QTreeWidgetItem *item);
    void close_panel();

    QLabel *review_heading;
    QList<QRadioButton *> review_filter_buttons;
    QTreeWidget *review_list;
    QPushButton *review_go, *review_close;
};
