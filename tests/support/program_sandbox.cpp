/*
 * Builds and tears down each test's isolated run of the program. Both ends unload every window
 * with a silent user and then reset every seam to its default. The constructor points the settings
 * store at a temporary folder through XDG_CONFIG_HOME and installs the sandbox's own recorders.
 * The destructor restores the saved variable.
 */
#include "tests/support/program_sandbox.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/clock.h"
#include "platform/colour_scheme.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/program.h"
#include "platform/random.h"
#include <QCoreApplication>
#include <QFile>

namespace {

void reset_seams()
{
    reset_program_state();
    clear_fixture_banks();
    use_real_clock();
    use_clock_seed();
    use_colour_scheme(colour_scheme::light);
    use_real_screen_size();
    set_program_folder({});
    set_command_line({});
    set_end_by_exception(false);
    clear_program_ended();
    forms::on_last_window_gone({});
}

// An unload may load another window; a few rounds catch those.
void unload_every_window()
{
    unseen_user nobody;
    set_dialog_answerer(&nobody);
    set_shell_recorder(&nobody);
    // Ending the program during an unload raises program_ended, which is caught below, instead of
    // ending the test process.
    set_end_by_exception(true);
    // Five rounds bound a chain of windows that keep loading others; any window still loaded after
    // that stays loaded.
    for (int round = 0; round < 5 && !forms::loaded_names().isEmpty(); ++round) {
        for (const QString &name : forms::loaded_names()) {
            try {
                forms::unload(name);
            } catch (const program_ended &) {
            } catch (const app_error &) {
            }
        }
    }
    // Runs the deletions that the unloads queued, so no widget outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    set_dialog_answerer(nullptr);
    set_shell_recorder(nullptr);
}

} // namespace

program_sandbox::program_sandbox() : previous_settings_(qgetenv("XDG_CONFIG_HOME"))
{
    unload_every_window();
    reset_seams();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    // A program that ends raises, and the test sees it, where the process would end.
    set_end_by_exception(true);
    set_dialog_answerer(&dialogs);
    set_shell_recorder(&shell);
}

program_sandbox::~program_sandbox()
{
    unload_every_window();
    reset_seams();
    qputenv("XDG_CONFIG_HOME", previous_settings_);
}
