#pragma once
// The per-user settings store: string values addressed by application, section and key,
// kept in "<application>.ini" under $XDG_CONFIG_HOME/vexo/.
#include <QString>

QString get_setting(const QString &application, const QString &section, const QString &key, const QString &fallback = {});
// Stores the value at once; raises Path/File access error, naming the store's file, when
// it cannot be stored (a settings folder that cannot be written).
void save_setting(const QString &application, const QString &section, const QString &key, const QString &value);
QString settings_folder();

// Every key the program reads or writes, with the default a read returns.
struct setting_key {
    const char *application;
    const char *section; // nullptr: the loaded test's test_id
    const char *key;
    const char *fallback;
};

QString get_setting(const setting_key &key, const QString &test_id = {});
void save_setting(const setting_key &key, const QString &value, const QString &test_id = {});

namespace keys {
inline constexpr setting_key studentname{"zuzevevez", "stuff", "studentname", "STUDENT"};
inline constexpr setting_key savesettings{"zuzevevez", "stuff", "savesettings", ""};
inline constexpr setting_key answerwhenwrong{"zuzevevez", "stuff", "answerwhenwrong", ""};
inline constexpr setting_key answerwhenright{"zuzevevez", "stuff", "answerwhenright", ""};
inline constexpr setting_key timedtest{"zuzevevez", "stuff", "timedtest", ""};
inline constexpr setting_key timedminutes{"zuzevevez", "stuff", "timedminutes", ""};
inline constexpr setting_key randomanswers1{"zuzevevez", "stuff", "randomanswers1", ""};
inline constexpr setting_key randomquestions1{"zuzevevez", "stuff", "randomquestions1", ""};
inline constexpr setting_key scoregraph1{"zuzevevez", "stuff", "scoregraph1", ""};
inline constexpr setting_key backb{"zuzevevez", "stuff", "backb", ""};
inline constexpr setting_key show_answers{"zuzevevez", "stuff", "show#answers", ""};
inline constexpr setting_key radio{"zuzevevez", "stuff", "radio", "1"};
inline constexpr setting_key EmbedWM{"zuzevevez", "stuff", "EmbedWM", "0"};
inline constexpr setting_key savedfont{"zuzevevez", "stuff", "savedfont", "12"};
inline constexpr setting_key savedfontname{"zuzevevez", "stuff", "savedfontname", "Times New Roman"};
inline constexpr setting_key putanswer{"zuzevevez", "stuff", "putanswer", "top"};
inline constexpr setting_key mailtype{"zuzevevez", "stuff", "mailtype", "outlook"};
inline constexpr setting_key email{"zuzevevez", "order", "email", ""};
inline constexpr setting_key num_times{"kelvo", nullptr, "num_times", "0"};
inline constexpr setting_key survey_done{"kelvo", nullptr, "survey_done", "no"};
inline constexpr setting_key aspeed{"kelvo_study_saver", "settings", "aspeed", "3"};
inline constexpr setting_key cspeed{"kelvo_study_saver", "settings", "cspeed", "6"};
inline constexpr setting_key RandQuestions{"kelvo_study_saver", "settings", "RandQuestions", "0"};
inline constexpr setting_key which_test{"kelvo_study_saver", "settings", "which_test", ""};
inline constexpr setting_key where_test{"kelvo_study_saver", "settings", "where_test", ""};
inline constexpr setting_key idle_minutes{"kelvo_study_saver", "settings", "idle_minutes", "10"};
// The working folder of the program that set the saver, for the saver program to start
// it in: the program's own folder may not be the user's to write.
inline constexpr setting_key work_folder{"kelvo_study_saver", "settings", "work_folder", ""};
} // namespace keys
