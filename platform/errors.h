#pragma once
// Failures follow the old runtime's convention: an operation raises app_error, and each
// statement of an event procedure runs in a guard that swallows it (and logs it when the
// procedure is one of the logging procedures, see error_log.h).
#include <QString>
#include <utility>

struct app_error {
    int number;
    QString description;
};

enum error_number {
    err_overflow = 6,
    err_subscript = 9,
    err_type_mismatch = 13,
    err_cannot_open = 31, // the desktop could not open a document or address
    err_file_not_found = 53,
    err_file_already_open = 55,
    err_input_past_end = 62,
    err_permission_denied = 70,
    err_path_file_access = 75,
    err_path_not_found = 76,
    err_object_required = 424,
    err_invalid_picture = 481,
    err_automation = 440,
};

QString error_description(int number);
[[noreturn]] void raise_error(int number);
[[noreturn]] void raise_error(int number, const QString &description);

// Thrown when the program ends while a scenario drives it; in the real program the
// process ends instead.
struct program_ended {};

struct silent_t {};
inline constexpr silent_t silent{};

template <class F>
void step(silent_t, F &&statement)
{
    try {
        std::forward<F>(statement)();
    } catch (const app_error &) {
    }
}
