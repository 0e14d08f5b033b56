#pragma once
// The state of a page's form, read in one go from the browser: each accessor raises Object
// required for an element the form does not have.
#include <QString>
#include <QVariantMap>

class html_form {
public:
    html_form() = default;
    // checked: name -> list of checked flags, in document order; values: name -> value of
    // the first text input of that name.
    html_form(QVariantMap checked, QVariantMap values) : checked_(std::move(checked)), values_(std::move(values)) {}

    bool radio_checked(const QString &group, int index) const;
    bool checkbox_checked(const QString &name) const;
    QString text_value(const QString &name) const;

private:
    QVariantMap checked_;
    QVariantMap values_;
};
