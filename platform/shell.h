#pragma once
// Hand-overs to the desktop: opening documents and addresses, starting programs, INI
// look-ups of the files exercise programs leave, closing windows by title.
#include <QByteArray>
#include <QString>
#include <optional>
class QWidget;

enum show_mode { show_normal = 1, show_maximised = 3 };

// Opens a document, web address or mail address with the desktop's program for it, without
// waiting for it. The caller learns nothing of a failure; the student is told (desktop_open.h).
void open_document(QWidget *owner, const QString &target, int mode);
// Starts a program from a command line whose first word is the program; not waited for.
// Raises File not found when the program cannot be started.
void start_program(const QString &command_line, int mode = show_normal);

// The value of the key in the section of an INI file's content (both names compared
// without regard to case, quotes around the value dropped); nullopt when absent.
std::optional<QString> ini_value_in(const QByteArray &content, const QString &section, const QString &key);
// INI look-up into a 60-character buffer: a value is cut to 59 characters; an absent
// key or file gives the file's path (cut likewise); an existing empty value gives "". Only
// the start of a regular file is read.
QString read_ini_value(const QString &section, const QString &key, const QString &path);
// The same look-up on "out.ini" in the program folder, whatever the working folder.
QString read_exercise_value(const QString &section, const QString &key);

// Closes every top-level window whose title contains the text (case matters): this
// program's windows, and other clients' windows on X11.
void close_windows_titled(const QString &text);

// The file searched for in the program folder, the working folder, then PATH; empty
// when not found.
QString search_path_for(const QString &file_name);

class shell_recorder {
public:
    virtual ~shell_recorder() = default;
    virtual void opened(const QString &target, int mode) = 0;
    // Returns false when the program could not be started.
    virtual bool started(const QString &command_line, int mode) = 0;
};
// Tests record the hand-overs instead of making them (nullptr restores the desktop).
void set_shell_recorder(shell_recorder *recorder);
