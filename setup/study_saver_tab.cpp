#include "setup/study_saver_tab.h"
#include "platform/settings.h"
#include "platform/text.h"
#include <utility>

namespace {
std::function<void()> &installer()
{
    static std::function<void()> procedure;
    return procedure;
}
} // namespace

int spinner_step(int shown, bool towards_top)
{
    if (towards_top)
        return shown + 1;
    return shown - 1 < 1 ? 1 : shown - 1;
}

void save_saver_configuration(int answer_delay, int correct_delay, bool randomize_questions)
{
    save_setting(keys::aspeed, plain(answer_delay));
    save_setting(keys::cspeed, plain(correct_delay));
    save_setting(keys::RandQuestions, randomize_questions ? QStringLiteral("1") : QStringLiteral("0"));
}

void set_study_saver_installer(std::function<void()> install)
{
    installer() = std::move(install);
}

const std::function<void()> &study_saver_installer()
{
    return installer();
}
