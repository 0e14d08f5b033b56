#pragma once
// The order in which a file's lines run: top to bottom, the lines between `repeat N` and
// its `end` N times over.
#include "tests/scenario/script.h"
#include <vector>

class line_order {
public:
    explicit line_order(std::vector<script_line> lines);

    // The next line to run; nullptr after the last.
    const script_line *next();
    // Runs the line next() gave last when it is `repeat` or `end` and returns true; false
    // for any other line. Throws scenario_error when the line is malformed or has no partner.
    bool steer();

private:
    struct pass {
        size_t repeat; // index of the `repeat` line
        int left;      // passes still to run, this one included
    };
    std::vector<script_line> lines_;
    std::vector<size_t> partner_; // a `repeat` line's `end` and the reverse; size_t(-1) when unmatched
    std::vector<pass> passes_;
    size_t next_ = 0;
    size_t current_ = 0;
};
