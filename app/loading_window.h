#pragma once
#include "platform/forms.h"

// The please-wait window shown while the bank loads.
class loading_window : public form {
    Q_OBJECT
public:
    loading_window();
};
