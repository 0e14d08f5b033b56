#pragma once
// Message box, input box and print dialog with the old runtime's button sets and
// results. The program shows real Qt dialogs; tests install an answerer that records.
#include <QString>
class QPrinter;

enum class buttons { ok, ok_cancel, yes_no };
enum class reply { ok, cancel, yes, no };

// The default title of a message box: the application's title.
QString application_title();

reply message_box(const QString &text, buttons set = buttons::ok, const QString &title = application_title());
// Cancel gives the empty text.
QString input_box(const QString &prompt, const QString &title = application_title(), const QString &default_text = {});
// True when the user confirmed the print dialog. The boxes and the dialog belong to no
// window, so that a window unloaded meanwhile cannot take them down with it. Printing to
// a file offers the printer's document name in the user's documents folder.
bool print_dialog(QPrinter &printer);
// The file the user chose to save to, starting from the suggested path; the empty text
// on Cancel. filter: the kinds of file offered ("PNG pictures (*.png)").
QString save_file_dialog(const QString &title, const QString &suggested_path, const QString &filter);

class dialog_answerer {
public:
    virtual ~dialog_answerer() = default;
    virtual reply message(const QString &text, buttons set, const QString &title) = 0;
    virtual QString input(const QString &prompt, const QString &title, const QString &default_text) = 0;
    virtual bool print(QPrinter &printer) = 0;
    virtual QString save_file(const QString &title, const QString &suggested_path, const QString &filter) = 0;
};
// Replaces the real dialogs (nullptr restores them).
void set_dialog_answerer(dialog_answerer *answerer);
