/*
 * Each window has one fixed name here, shared by every place that registers or looks it up.
 * Several names differ from the constants holding them (results is "finalscore", question is
 * "quest3"), so any name typed out must match the string, not the constant.
 */
#pragma once
// The names the program's windows are registered and reached under in the registry.
#include <QString>

namespace window_names {
inline const QString welcome = QStringLiteral("Welcome");
inline const QString loading = QStringLiteral("loading");
inline const QString about = QStringLiteral("About1");
inline const QString setup = QStringLiteral("pick_a_quiz");
inline const QString question = QStringLiteral("quest3");
inline const QString answer = QStringLiteral("theanswer");
inline const QString exhibit = QStringLiteral("Exhibit");
inline const QString diagram = QStringLiteral("Diagram");
inline const QString results = QStringLiteral("finalscore");
inline const QString flash_cards = QStringLiteral("sec_form");
inline const QString progress = QStringLiteral("progress");
inline const QString manual_page = QStringLiteral("manpage");
} // namespace window_names
