/*
 * Turns an error number into an app_error carrying the runtime's description and throws it;
 * raise_error never returns, and the step guards of errors.h and error_log.h catch what it throws.
 */
#include "platform/errors.h"

QString error_description(int number)
{
    switch (number) {
    case err_overflow: return QStringLiteral("Overflow");
    case err_subscript: return QStringLiteral("Subscript out of range");
    case err_type_mismatch: return QStringLiteral("Type mismatch");
    case err_cannot_open: return QStringLiteral("The desktop could not open it");
    case err_file_not_found: return QStringLiteral("File not found");
    case err_file_already_open: return QStringLiteral("File already open");
    case err_input_past_end: return QStringLiteral("Input past end of file");
    case err_permission_denied: return QStringLiteral("Permission denied");
    case err_path_file_access: return QStringLiteral("Path/File access error");
    case err_path_not_found: return QStringLiteral("Path not found");
    case err_object_required: return QStringLiteral("Object required");
    case err_invalid_picture: return QStringLiteral("Invalid picture");
    case err_automation: return QStringLiteral("Automation error");
    // A number without its own text here gets this generic one, so a caller wanting a precise
    // message passes its own description to the two-argument raise_error.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raise_error(int number)
{
    throw app_error{number, error_description(number)};
}

void raise_error(int number, const QString &description)
{
    throw app_error{number, description};
}
