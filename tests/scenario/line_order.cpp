/*
 * Gives a scenario's lines in run order and loops between `repeat N` and its `end`. The
 * constructor pairs each repeat with its end in advance. next() hands out the lines, and steer()
 * moves the cursor when that line is a repeat or an end. A stack of running passes lets loops
 * nest.
 */
#include "tests/scenario/line_order.h"
#include "tests/scenario/scenario_error.h"

namespace {
constexpr size_t none = static_cast<size_t>(-1);

// A malformed line never counts as repeat or end.
bool is_word(const script_line &line, const char *word)
{
    return line.malformed.isEmpty() && line.words.value(0) == QLatin1String(word);
}
} // namespace

line_order::line_order(std::vector<script_line> lines)
    : lines_(std::move(lines)), partner_(lines_.size(), none)
{
    std::vector<size_t> open;
    // Pairs with a stack, innermost first. A stray end or an unclosed repeat stays unmatched and
    // throws only when the line is reached.
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (is_word(lines_[i], "repeat")) {
            open.push_back(i);
        } else if (is_word(lines_[i], "end") && !open.empty()) {
            partner_[i] = open.back();
            partner_[open.back()] = i;
            open.pop_back();
        }
    }
}

const script_line *line_order::next()
{
    if (next_ >= lines_.size())
        return nullptr;
    // steer() acts on current_, so it must follow the next() call that returned this line.
    current_ = next_++;
    return &lines_[current_];
}

bool line_order::steer()
{
    const script_line &line = lines_[current_];
    if (!is_word(line, "repeat") && !is_word(line, "end"))
        return false;
    if (is_word(line, "end")) {
        if (line.words.size() != 1)
            throw scenario_error{QStringLiteral("malformed line, write: end")};
        if (partner_[current_] == none)
            throw scenario_error{QStringLiteral("end without a repeat before it")};
        pass &running = passes_.back();
        // left includes the current pass: `repeat 3` pushes 3, and the end lowers it to 2 and 1
        // (jumping back each time) and then 0 (popping), so the body runs three times.
        if (--running.left > 0) {
            next_ = running.repeat + 1;
        } else {
            passes_.pop_back();
        }
        return true;
    }
    bool ok = false;
    const int count = line.words.value(1).toInt(&ok);
    if (line.words.size() != 2 || !ok || count < 0)
        throw scenario_error{QStringLiteral("malformed line, write: repeat N (N a whole number, 0 or more)")};
    if (partner_[current_] == none)
        throw scenario_error{QStringLiteral("repeat without an end after it")};
    // `repeat 0` jumps past its end without pushing a pass, so that end is never reached.
    if (count == 0)
        next_ = partner_[current_] + 1;
    else
        passes_.push_back({current_, count});
    return true;
}
