/*
 * Answers questions about one snapshot of a form; a missing group, index or name raises Object
 * required instead of giving a default.
 */
#include "platform/html_form.h"
#include "platform/errors.h"

bool html_form::radio_checked(const QString &group, int index) const
{
    const QVariantList flags = checked_.value(group).toList();
    if (index < 0 || index >= flags.size())
        raise_error(err_object_required);
    return flags[index].toBool();
}

bool html_form::checkbox_checked(const QString &name) const
{
    // A check box reads as the first flag of its name.
    return radio_checked(name, 0);
}

QString html_form::text_value(const QString &name) const
{
    if (!values_.contains(name))
        raise_error(err_object_required);
    return values_.value(name).toString();
}
