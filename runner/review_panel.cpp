/*
 * A frame laid over the question page that lists the quiz's positions through review_rows and lets
 * the student jump to one. open_at rebuilds the list with fill and shows the panel, and a filter
 * click rebuilds it again, keeping the current position when it passes the new filter. A click, an
 * activation or Go to Question hides the panel and emits position_chosen with the row's number;
 * Close and Esc hide it and emit closed. The list is only rebuilt on those calls, so it shows the
 * quiz as it stood then. cover sizes the panel to the page it sits over.
 */
#include "runner/review_panel.h"
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {
// Same order as the captions and the button ids 0 to 2, so checked button i selects filters[i].
const std::array<review_filter, 3> filters{review_filter::all, review_filter::unanswered, review_filter::marked};
// The application's own colours, each set, so that none comes from the coloured window
// the panel sits in.
QPalette application_colours()
{
    // Each group and role is copied through setBrush into a fresh palette, which marks every entry
    // as set, so none of them is taken over from the parent window.
    const QPalette source = QApplication::palette();
    QPalette colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            colours.setBrush(g, r, source.brush(g, r));
        }
    return colours;
}

} // namespace

review_panel::review_panel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("review_panel"));
    setFrameShape(QFrame::StyledPanel);
    setPalette(application_colours());
    // The panel paints its own background in these colours, so the page beneath does not show
    // through.
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Question overview"));

    review_heading = new QLabel(QStringLiteral("Question overview"), this);
    review_heading->setObjectName(QStringLiteral("review_heading"));
    QFont heading = review_heading->font();
    heading.setBold(true);
    // The heading is 1.2 times the label's default point size: 9 pt becomes 10.8 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    review_heading->setFont(heading);

    auto *filter_row = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    const std::array<QString, 3> captions{QStringLiteral("&All"), QStringLiteral("&Unanswered"), QStringLiteral("Ma&rked")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(captions[i], this);
        button->setObjectName(QStringLiteral("review_filter(%1)").arg(i));
        // The accessible name drops the access-key marker and lowercases the caption, so
        // "&Unanswered" gives "Show unanswered".
        button->setAccessibleName(QStringLiteral("Show %1").arg(QString(captions[i]).remove(QLatin1Char('&')).toLower()));
        // Button id i is also the index into filters and review_filter_buttons.
        group->addButton(button, i);
        filter_row->addWidget(button);
        review_filter_buttons << button;
    }
    filter_row->addStretch();
    // All starts checked, so fill always finds a checked button; the button group keeps the three
    // exclusive.
    review_filter_buttons[0]->setChecked(true);

    review_list = new QTreeWidget(this);
    review_list->setObjectName(QStringLiteral("review_list"));
    review_list->setAccessibleName(QStringLiteral("Questions of the quiz"));
    review_list->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Question"), QStringLiteral("Answered"), QStringLiteral("Marked")});
    review_list->setRootIsDecorated(false);
    review_list->setUniformRowHeights(true);
    review_list->setAllColumnsShowFocus(true);
    review_list->header()->setStretchLastSection(false);
    review_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column sizes to its contents except the question text, which takes whatever width is
    // left.
    review_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);

    review_go = new QPushButton(QStringLiteral("&Go to Question"), this);
    review_go->setObjectName(QStringLiteral("review_go"));
    review_close = new QPushButton(QStringLiteral("&Close"), this);
    review_close->setObjectName(QStringLiteral("review_close"));
    auto *button_row = new QHBoxLayout;
    button_row->addStretch();
    button_row->addWidget(review_go);
    button_row->addWidget(review_close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(review_heading);
    layout->addLayout(filter_row);
    layout->addWidget(review_list, 1);
    layout->addLayout(button_row);

    // Tab order runs through the three filters, then the list, Go and Close.
    setTabOrder(review_filter_buttons[0], review_filter_buttons[1]);
    setTabOrder(review_filter_buttons[1], review_filter_buttons[2]);
    setTabOrder(review_filter_buttons[2], review_list);
    setTabOrder(review_list, review_go);
    setTabOrder(review_go, review_close);

    // The current row's number, or 0 when there is none, is handed to fill so the same position
    // stays chosen if it passes the new filter; otherwise fill falls back to the first row.
    connect(group, &QButtonGroup::idClicked, this, [this] {
        const QTreeWidgetItem *current = review_list->currentItem();
        fill(current ? current->text(0).toInt() : 0);
    });
    // A click jumps, and so does Enter (or a double-click where the style takes one).
    connect(review_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { choose(item); });
    connect(review_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { choose(item); });
    // With no rows fill disables Go, and choose also returns at once on a null item.
    connect(review_go, &QPushButton::clicked, this, [this] { choose(review_list->currentItem()); });
    connect(review_close, &QPushButton::clicked, this, [this] { close_panel(); });
    // The panel starts hidden, and open_at is what shows it.
    hide();
}

void review_panel::open_at(int position)
{
    // The list is rebuilt before showing, so it reflects the answers and marks as they are at this
    // call.
    fill(position);
    show();
    // Raising puts the panel above its sibling widgets, the covered page among them.
    raise();
    review_list->setFocus();
}

void review_panel::cover(const QWidget *page)
{
    // geometry is in the parent's coordinates, so the panel only lands exactly over the page when
    // both share one parent.
    setGeometry(page->geometry());
    // Activating the layout places the children now, even while the panel is hidden, instead of
    // waiting for the next show or resize.
    layout()->activate();
}

void review_panel::fill(int chosen_position)
{
    // If no button were checked, the list would show all positions.
    review_filter filter = review_filter::all;
    for (int i = 0; i < 3; ++i)
        if (review_filter_buttons[i]->isChecked())
            filter = filters[i];
    // clear deletes the old items, so no pointer to an earlier row survives this call.
    review_list->clear();
    QTreeWidgetItem *chosen = nullptr;
    for (const review_row &row : review_rows(filter)) {
        auto *item = new QTreeWidgetItem(review_list, {QString::number(row.position), row.text_start,
                                                       row.answered ? QStringLiteral("answered") : QStringLiteral("not answered"),
                                                       row.marked ? QStringLiteral("marked") : QString()});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        // Example: with the marked filter and position 4 unmarked, no row matches 4, and the first
        // listed row is chosen instead.
        if (row.position == chosen_position)
            chosen = item;
    }
    if (!chosen)
        chosen = review_list->topLevelItem(0);
    review_list->setCurrentItem(chosen);
    review_go->setEnabled(chosen != nullptr);
}

void review_panel::choose(QTreeWidgetItem *item)
{
    // A double-click's second half finds the panel already gone: one jump.
    if (!item || !isVisible())
        return;
    // Hiding before the emit is what makes the second half of a double-click stop at the
    // visibility check.
    hide();
    // The position is read back from the number text in column 0.
    emit position_chosen(item->text(0).toInt());
}

void review_panel::close_panel()
{
    hide();
    emit closed();
}

void review_panel::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the panel without a choice, the same as Close.
    if (event->key() == Qt::Key_Escape) {
        close_panel();
        return;
    }
    // Enter that the list or a button left over stops here: it is not the window's Next.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Every other key gets the frame's default handling.
    QFrame::keyPressEvent(event);
}
