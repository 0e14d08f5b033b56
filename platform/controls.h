#pragma once
// The small set of control kinds the windows are built from, placed in twips, with the
// events the windows handle (click on a label, mouse movement, double-click).
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

// A colour written as the old runtime writes it: &H00BBGGRR&.
QColor vb_color(unsigned bgr);
void set_back_color(QWidget *widget, const QColor &colour);
void set_fore_color(QWidget *widget, const QColor &colour);
void set_font(QWidget *widget, const QString &family, double points, bool bold = false, bool underline = false);

// Creates a child control with its name, placed in twips; further arguments go to its
// constructor after the parent.
template <class T, class... Args>
T *make(QWidget *parent, const QString &name, int left, int top, int width, int height, Args &&...args)
{
    auto *control = new T(parent, std::forward<Args>(args)...);
    control->setObjectName(name);
    control->setGeometry(left / 15, top / 15, width / 15, height / 15);
    return control;
}

// A label that reports clicks, double-clicks and mouse movement.
class vb_label : public QLabel {
    Q_OBJECT
public:
    explicit vb_label(QWidget *parent = nullptr);
    // A label that acts as a link is reached with Tab as well, shows when it has the
    // focus, and Enter or Space clicks it.
    void act_as_link();
public slots:
    void click() { emit clicked(); }
signals:
    void clicked();
    void mouse_moved(QPoint at);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool link_ = false;
};

// A graphical button with a normal and a pressed picture; a third slot keeps the
// picture that the hover effect restores. Enter presses it, as Space does.
class picture_button : public QPushButton {
    Q_OBJECT
public:
    explicit picture_button(QWidget *parent = nullptr);
    // The pressed picture is drawn when first shown: most buttons are never hovered.
    void set_pictures(const QPixmap &normal, std::function<QPixmap()> draw_pressed);
    void set_restore_picture(const QPixmap &picture) { restore_ = picture; }
    const QPixmap &normal_picture() const { return normal_; }
    // Hover: show the pressed picture; restore: the picture of the third slot.
    void show_pressed_picture();
    void restore_picture();
signals:
    void mouse_moved(QPoint at);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    // The picture covers the button: the focus shows around it.
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap normal_, pressed_, restore_;
    std::function<QPixmap()> draw_pressed_;
};

// A picture area that reports mouse movement (the background of a window).
class picture_box : public QLabel {
    Q_OBJECT
public:
    explicit picture_box(QWidget *parent = nullptr);
signals:
    void mouse_moved(QPoint at);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

// A label with its name and its caption as plain text, placed in twips.
vb_label *make_label(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &caption,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Shows a caption that changes as the program runs: the label's own font, made smaller by
// quarter points (down to 6) while the caption is wider than the label.
void set_fitting_caption(QLabel *label, const QString &caption);

// Loads a picture file as the runtime does: File not found when missing, Invalid
// picture when it cannot be read.
QPixmap load_picture(const QString &path);
