#pragma once
// Arrays numbered from 1, as the program's records are; an index outside the range
// raises "Subscript out of range".
#include "platform/errors.h"
#include <array>

template <class T, int First, int Last>
class indexed_array {
public:
    T &operator[](int i)
    {
        if (i < First || i > Last)
            raise_error(err_subscript);
        return items_[i - First];
    }
    const T &operator[](int i) const
    {
        if (i < First || i > Last)
            raise_error(err_subscript);
        return items_[i - First];
    }
    void fill(const T &value) { items_.fill(value); }
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }
    bool operator==(const indexed_array &) const = default;

private:
    std::array<T, Last - First + 1> items_{};
};

template <class T, int N>
using one_based = indexed_array<T, 1, N>;
