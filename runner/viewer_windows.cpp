/*
 * Builds the exhibit and diagram windows from one layout record each. The constructor places a
 * browser and a Close button at the record's design positions. form_load records how much of the
 * design lies outside the browser, and form_resize keeps those margins as the window is resized.
 * The two window types differ only in the record they pass.
 */
#include "runner/viewer_windows.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/html_view.h"
#include "platform/window_names.h"
#include <QPushButton>

namespace {
// Each record gives, in order: design size, least size, browser rectangle, Close rectangle,
// Close's distance from the bottom edge, and whether Close is the default button.
const viewer_layout exhibit_layout{window_names::exhibit, "Text1", {10005, 5550}, {10125, 5955}, {120, 120, 9855, 5055}, {4080, 5280, 1455, 255}, 270, false};
const viewer_layout diagram_layout{window_names::diagram, "Image1", {10920, 7050}, {11040, 7455}, {120, 120, 10695, 6375}, {4613, 6600, 1695, 375}, 450, true};
} // namespace

viewer_window::viewer_window(const viewer_layout &layout) : form(layout.name), layout_(layout)
{
    setWindowTitle(form_name());
    auto *canvas = new QWidget(this);
    setCentralWidget(canvas);
    browser_ = make<html_view>(canvas, QString::fromLatin1(layout.browser_name), layout.browser.x(), layout.browser.y(),
                               layout.browser.width(), layout.browser.height());
    browser_->setAccessibleName(form_name());
    close_ = make<QPushButton>(canvas, QStringLiteral("Command1"), layout.close.x(), layout.close.y(), layout.close.width(),
                               layout.close.height());
    close_->setText(QStringLiteral("&Close"));
    close_->setDefault(layout.close_is_default);
    resize(px(layout.design.width()), px(layout.design.height()));
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
}

void viewer_window::form_load()
{
    // For the diagram this gives 10920 - 10695 = 225 twips of width and 7050 - 6375 = 675 of
    // height outside the browser.
    width_gap_ = layout_.design.width() - layout_.browser.width();
    height_gap_ = layout_.design.height() - layout_.browser.height();
    // The design size is below the least size: the window grows to it before it is first
    // shown, and is centred at the size it shows.
    form_resize();
    centre_window(this);
}

void viewer_window::form_resize()
{
    // Both gaps start at 0 and are set by form_load, so a resize before form_load moves nothing;
    // neither layout here has a width gap of 0.
    if (width_gap_ == 0)
        return;
    // The current size is read in twips and raised to the least size where it falls short.
    const int width = std::max(twips(this->width()), layout_.minimum.width());
    const int height = std::max(twips(this->height()), layout_.minimum.height());
    // A window enlarged here is laid out at once: no second resize event need come.
    if (width != twips(this->width()) || height != twips(this->height()))
        resize(px(width), px(height));
    // The browser keeps its top-left corner and grows with the window: the exhibit at 10125 twips
    // wide gets a browser of 10125 - 150 = 9975.
    place(browser_, layout_.browser.x(), layout_.browser.y(), width - width_gap_, height - height_gap_);
    // Close stays centred and close_bottom_gap above the bottom. For the exhibit at 10125 x 5955,
    // its left is (10125 - 1455) / 2 = 4335 and its top is 5955 - 270 = 5685.
    place(close_, (width - layout_.close.width()) / 2, height - layout_.close_bottom_gap, layout_.close.width(),
          layout_.close.height());
}

exhibit_window::exhibit_window() : viewer_window(exhibit_layout) {}

diagram_window::diagram_window() : viewer_window(diagram_layout) {}
