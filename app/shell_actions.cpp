/*
 * Passes the welcome screen's feedback and agreement links to the shell. submit_feedback asks for
 * confirmation, then uses the stored mail address or asks for one, and saves it. It opens the
 * survey address with the test ID, address and name, then marks the survey done for this test.
 * welcome_window reads that mark to relabel its link. eula_address turns the program folder into a
 * file URL.
 */
#include "app/shell_actions.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/maker.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include <QUrl>

void submit_feedback()
{
    // Anything but OK, including closing the box, ends here with nothing saved or opened.
    if (message_box(QStringLiteral("We will now launch a web browser to connect to our site.\nYou will need a internet connection to do this."),
                    buttons::ok_cancel, QStringLiteral("Submit Feedback"))
        != reply::ok)
        return;
    QString address = get_setting(keys::email);
    if (address.isEmpty())
        address = input_box(QStringLiteral("Please Enter your Email Address."), QStringLiteral("Web Based Mail"), QString());
    step(silent, [&] { save_setting(keys::email, address); });
    // A "#" would start the URL fragment and cut off the rest, so only it is encoded; other
    // characters go in as they are.
    const QString name = QString(test_descriptor.test_name).replace(QLatin1Char('#'), QStringLiteral("%23"));
    step(silent, [&] {
        open_document(nullptr,
                      maker_site() + QStringLiteral("/survey/survey.asp?prodid=") + test_descriptor.test_id + QStringLiteral("&email=")
                          + address + QStringLiteral("&name=") + name,
                      show_maximised);
    });
    // Stored under the test ID; welcome_window shows "Update Feedback" when this reads "yes".
    step(silent, [] { save_setting(keys::survey_done, QStringLiteral("yes"), test_descriptor.test_id); });
}

QString eula_address(const QString &program_folder)
{
    // FullyEncoded percent-encodes the folder's special characters, so they stay part of the path.
    return QUrl::fromLocalFile(program_folder + QStringLiteral("EULA.txt")).toString(QUrl::FullyEncoded);
}
