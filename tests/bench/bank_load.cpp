#include "tests/bench/bank_load.h"
#include "tests/bench/measure.h"
#include "banks/bank_data.h"
#include "banks/bank_loader.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include <QElapsedTimer>
#include <QFile>
#include <cstdlib>

#ifndef VEXO_SOURCE_DIR
#define VEXO_SOURCE_DIR ""
#endif

int bank_load_mode(const QString &source)
{
    // The records' memory is first touched here, as the first step that writes them would:
    // the load below is timed on its own.
    QElapsedTimer clock;
    clock.start();
    reset_program_state();
    report(clock.nsecsElapsed() / 1e3);
    clock.start();
    if (source == QLatin1String("compiled")) {
        load_bank(*find_bank(QStringLiteral("48101")));
    } else {
        QFile file(QStringLiteral(VEXO_SOURCE_DIR "/banks/data/48101.json"));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        use_fixture_bank(file.readAll());
        load_bank(*find_bank(QStringLiteral("48101")));
    }
    report(clock.nsecsElapsed() / 1e3);
    std::_Exit(0);
}
