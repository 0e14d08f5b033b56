// The window registry: loading and unloading by name, its re-entry guards, modal display,
// a window unloaded while events for it are still on their way, and the picture buttons.
#include "platform/dialogs.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "tests/support/program_sandbox.h"
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window that counts its event procedures; each test says what its load does.
class probe_window : public form {
    Q_OBJECT
public:
    probe_window() : form(QStringLiteral("probe")), timer(new window_timer(this, 1000)) {}

    static inline std::function<void()> on_load;
    static inline std::function<void()> on_unload;
    int loads = 0, unloads = 0, activations = 0, calls = 0;
    window_timer *timer;

    void form_load() override
    {
        ++loads;
        if (on_load)
            on_load();
    }
    void form_unload() override
    {
        ++unloads;
        if (on_unload)
            on_unload();
    }
    void form_activate() override { ++activations; }

public slots:
    void procedure() { ++calls; }
};

const QString probe = QStringLiteral("probe");

struct window_registry : testing::Test {
    program_sandbox sandbox;
    void SetUp() override { forms::register_form(probe, [] { return new probe_window; }); }
    void TearDown() override
    {
        probe_window::on_load = nullptr;
        probe_window::on_unload = nullptr;
    }
    static probe_window *window() { return static_cast<probe_window *>(forms::find(probe)); }
};

TEST_F(window_registry, loads_once_and_unloads_by_name)
{
    EXPECT_FALSE(forms::is_loaded(probe));
    form *first = forms::get(probe);
    EXPECT_EQ(forms::get(probe), first);
    EXPECT_EQ(window()->loads, 1);
    EXPECT_TRUE(forms::loaded_names().contains(probe));
    QPointer<form> gone = first;
    forms::unload(probe);
    EXPECT_EQ(forms::find(probe), nullptr);
    EXPECT_TRUE(gone->is_unloaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_THROW(forms::get(QStringLiteral("no such window")), app_error);
}

TEST_F(window_registry, a_procedure_is_called_by_name_on_the_window_loaded_for_it)
{
    forms::call(probe, "procedure");
    ASSERT_TRUE(forms::is_loaded(probe));
    EXPECT_EQ(window()->calls, 1);
    EXPECT_EQ(window()->loads, 1);
    EXPECT_THROW(forms::call(probe, "no_such_procedure"), app_error);
}

TEST_F(window_registry, an_unload_during_the_load_or_the_unload_is_left_alone)
{
    int loads_seen_inside = 0;
    probe_window::on_load = [&] {
        forms::unload(probe); // ignored: the window is being loaded
        loads_seen_inside = static_cast<probe_window *>(forms::get(probe))->loads; // the same window, not a second load
    };
    forms::get(probe);
    ASSERT_TRUE(forms::is_loaded(probe));
    EXPECT_EQ(window()->loads, 1);
    EXPECT_EQ(loads_seen_inside, 1);

    int unloads_seen_inside = 0;
    probe_window::on_unload = [&] {
        forms::unload(probe); // ignored: the window is being unloaded
        unloads_seen_inside = forms::is_loaded(probe) ? 1 : 0;
    };
    QPointer<probe_window> unloading = window();
    forms::unload(probe);
    EXPECT_EQ(unloads_seen_inside, 1);
    EXPECT_EQ(unloading->unloads, 1);
    EXPECT_FALSE(forms::is_loaded(probe));
}

TEST_F(window_registry, a_load_that_raises_leaves_the_window_loaded_and_unloadable)
{
    probe_window::on_load = [] { raise_error(err_file_not_found); };
    EXPECT_THROW(forms::get(probe), app_error);
    ASSERT_TRUE(forms::is_loaded(probe));
    forms::unload(probe);
    EXPECT_FALSE(forms::is_loaded(probe));
}

TEST_F(window_registry, an_unloaded_window_runs_no_more_event_procedures)
{
    probe_window *shown = static_cast<probe_window *>(forms::get(probe));
    shown->timer->set_enabled(true);
    QPointer<probe_window> alive = shown;
    QCoreApplication::postEvent(shown, new QEvent(QEvent::WindowActivate));
    QMetaObject::invokeMethod(shown, "procedure", Qt::QueuedConnection);
    forms::unload(probe);
    QCoreApplication::sendPostedEvents(shown); // everything but the deletion
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(shown->activations, 0);
    EXPECT_EQ(shown->calls, 0);
    EXPECT_FALSE(shown->timer->enabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(window_registry, show_modal_returns_once_the_window_is_hidden_or_unloaded)
{
    QTimer::singleShot(0, [] { forms::hide(probe); });
    forms::show_modal(probe);
    ASSERT_TRUE(forms::is_loaded(probe));
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->windowModality(), Qt::NonModal);

    QTimer::singleShot(0, [] { forms::unload(probe); });
    forms::show_modal(probe);
    EXPECT_FALSE(forms::is_loaded(probe));
}

TEST_F(window_registry, the_last_window_gone_and_the_exit_call_the_exit_routine)
{
    int calls = 0;
    forms::on_last_window_gone([&] { ++calls; });
    forms::get(probe);
    EXPECT_EQ(calls, 0);
    forms::unload(probe);
    EXPECT_EQ(calls, 1);

    forms::get(probe);
    EXPECT_THROW(forms::exit_program(), program_ended);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(program_has_ended());
}

// A message box that waits for its answer while the window it was opened over is unloaded
// and deleted: the box is not the window's, so both go their own way.
TEST_F(window_registry, a_message_box_outlives_the_window_unloaded_under_it)
{
    set_dialog_answerer(nullptr); // a real box
    form *shown = forms::get(probe);
    shown->show();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QPointer<form> alive = shown;
    QTimer::singleShot(0, [] { forms::unload(probe); });
    QTimer::singleShot(100, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    EXPECT_EQ(message_box(QStringLiteral("Waiting")), reply::ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace

#include "platform_forms_test.moc"

// The hover look of a picture button: its pressed picture drawn when first shown, once, and
// the picture of the restore slot shown again when the mouse leaves for the background.
TEST(picture_button, draws_the_pressed_picture_on_the_first_hover_only)
{
    QPixmap normal(20, 10), pressed(20, 10), restore(20, 10);
    normal.fill(Qt::blue);
    pressed.fill(Qt::yellow);
    restore.fill(Qt::green);
    int drawn = 0;
    picture_button button;
    button.resize(20, 10);
    button.set_pictures(normal, [&] {
        ++drawn;
        return pressed;
    });
    button.set_restore_picture(restore);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(button.icon().pixmap(20, 10).toImage().pixelColor(5, 5), QColor(Qt::blue));
    for (int hover = 0; hover < 2; ++hover) {
        button.show_pressed_picture();
        EXPECT_EQ(button.icon().pixmap(20, 10).toImage().pixelColor(5, 5), QColor(Qt::yellow));
        button.restore_picture();
        EXPECT_EQ(button.icon().pixmap(20, 10).toImage().pixelColor(5, 5), QColor(Qt::green));
    }
    EXPECT_EQ(drawn, 1);
}
