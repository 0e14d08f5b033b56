// How long loading a bank into the records takes: the first load of a test (its data parsed)
// beside the loads after it (the parsed bank copied in), as every setup screen's load does.
// Run: vexo-bench-bank-load (prints the first load and the median of the later ones).
#include "banks/bank_data.h"
#include "banks/bank_loader.h"
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    QElapsedTimer clock;
    clock.start();
    const bank_data &bank = *find_bank(QStringLiteral("48103"));
    load_bank(bank);
    const double first = clock.nsecsElapsed() / 1e6;

    std::vector<double> later;
    for (int i = 0; i < 200; ++i) {
        clock.restart();
        load_bank(bank);
        later.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(later.begin(), later.end());
    std::printf("bank 48103: first load %.2f ms (baseline); later loads over %zu: median %.3f ms, slowest %.3f ms\n", first,
                later.size(), later[later.size() / 2], later.back());
    return 0;
}
