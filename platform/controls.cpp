/*
 * Sets colours, fonts and captions on Qt widgets, and defines three widget classes that add
 * signals for clicks and mouse movement. vb_label, when made a link, and picture_button draw a
 * highlight ring over their usual paint while they have the keyboard focus. picture_button draws
 * its pressed picture only when it is first shown, and keeps it until new pictures are set.
 * set_font installs the font substitutions once per process before it makes a font. Picture files
 * are found through resolve_path, and failures raise the program's own errors.
 */
#include "platform/controls.h"
#include "platform/colour_scheme.h"
#include "platform/errors.h"
#include "platform/files.h"
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>

QColor vb_color(unsigned bgr)
{
    // Red sits in the low byte: 0x00804020 gives red 0x20, green 0x40 and blue 0x80.
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

void set_back_color(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // Base and Button take the colour too, so inputs and buttons fill with it as well as the
    // window area.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    // Under a dark palette the text would come light on whatever the colour is: it is
    // made to read on this one.
    if (dark_palette_in_use()) {
        const QColor text = text_colour_on(colour);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
    }
    widget->setPalette(palette);
    // Without auto fill a plain widget such as a label paints no background, and the Window colour
    // would not show.
    widget->setAutoFillBackground(true);
}

void set_fore_color(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

namespace {
// The windows name the fonts of the platform they were designed on; these are the
// closest ones a Debian desktop has (metric-compatible where there are such).
void use_font_substitutes()
{
    // The static is set by a lambda, so the substitutions are inserted only on the first call.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        return true;
    }();
    Q_UNUSED(done);
}
// The style's own focus frame is faint over a picture: a ring in the highlight colour
// shows where the keyboard is.
void draw_focus_ring(QWidget *widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by one pixel so the 2-pixel pen, centred on the rectangle's edge, stays inside the
    // widget.
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1), 4, 4);
}
} // namespace

void set_font(QWidget *widget, const QString &family, double points, bool bold, bool underline)
{
    use_font_substitutes();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    widget->setFont(font);
}

vb_label::vb_label(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void vb_label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Clicks only when the left button is released inside the label, so a press dragged off the
    // label does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void vb_label::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emit mouse_moved(event->position().toPoint());
}

void vb_label::act_as_link()
{
    link_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

void vb_label::keyPressEvent(QKeyEvent *event)
{
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Auto-repeat is ignored so a held key clicks once; keys on a label that is not a link go on
    // to QLabel.
    if (link_ && activates && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void vb_label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (link_ && hasFocus())
        draw_focus_ring(this);
}

picture_button::picture_button(QWidget *parent) : QPushButton(parent)
{
    setMouseTracking(true);
    setFlat(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(true);
}

void picture_button::set_pictures(const QPixmap &normal, std::function<QPixmap()> draw_pressed)
{
    normal_ = normal;
    // Clearing the old pressed picture makes the new draw function draw on the next hover.
    pressed_ = {};
    draw_pressed_ = std::move(draw_pressed);
    setIcon(normal);
    // The icon is sized to the button as it is now, so the button needs its geometry before its
    // pictures are set.
    setIconSize(size());
}

void picture_button::show_pressed_picture()
{
    // Drawn at most once per set_pictures; with no draw function, a null pixmap is shown.
    if (pressed_.isNull() && draw_pressed_)
        pressed_ = draw_pressed_();
    setIcon(pressed_);
}

void picture_button::restore_picture()
{
    // Before set_restore_picture is called, this is a null pixmap.
    setIcon(restore_);
}

void picture_button::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    emit mouse_moved(event->position().toPoint());
}

void picture_button::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (hasFocus())
        draw_focus_ring(this);
}

picture_box::picture_box(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setScaledContents(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void picture_box::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emit mouse_moved(event->position().toPoint());
}

vb_label *make_label(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                     Qt::Alignment alignment)
{
    // make divides twips by 15: a left of 1200 twips places the label at 80 pixels.
    auto *label = make<vb_label>(parent, name, left, top, width, height);
    // Plain text shows a caption containing "<" as written instead of reading it as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setAlignment(alignment);
    return label;
}

void set_fitting_caption(QLabel *label, const QString &caption)
{
    // The font the label had before its first fitted caption.
    static const char own_font[] = "vexo_own_font";
    // The font is stored as a dynamic property on first use, so each later caption shrinks from
    // the label's own size, not from the last fitted one. From 10 points that is at most 16
    // quarter-point steps.
    if (!label->property(own_font).isValid())
        label->setProperty(own_font, label->font());
    QFont font = label->property(own_font).value<QFont>();
    // The room is the contents width less the margin on both sides.
    const int room = label->contentsRect().width() - 2 * label->margin();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
    label->setText(caption);
}

QPixmap load_picture(const QString &path)
{
    const QString found = resolve_path(path);
    // A missing file is reported before any load is tried, so a missing file and an unreadable one
    // give different errors.
    if (!QFileInfo(found).isFile())
        raise_error(err_file_not_found);
    QPixmap picture;
    if (!picture.load(found))
        raise_error(err_invalid_picture);
    return picture;
}
