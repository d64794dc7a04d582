/*
 * Turns the shared command-line options into checked values and applies them to a hosted module.
 * The rate and block size are range-checked before they are returned. Settings then go in one at a
 * time, with a wait after each step.
 */
#include "Settings.h"

#include "Failure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double hostRate(const Arguments& args, double fallback)
{
    const double rate = args.number("--rate", fallback);
    if (rate < 8000.0 || rate > 768000.0)
        throw badInput("--rate must lie between 8000 and 768000 Hz");
    return rate;
}

int hostBlockSize(const Arguments& args)
{
    const int block = args.integer("--block", 512);
    if (block < 1 || block > 65536)
        throw badInput("--block must lie between 1 and 65536 samples");
    return block;
}

void applySettings(HostedModule& module, const Arguments& args)
{
    if (args.has("--state"))
    {
        // A load still in progress could overwrite the settings below, so it has to settle first.
        module.loadState(readStateFile(fileArgument(args.text("--state"))));
        module.waitUntilSettled();
    }

    for (const auto& setting : args.all("--set"))
    {
        const auto id = setting.upToFirstOccurrenceOf("=", false, false).trim();
        // Without an "=" the whole text would become the id, so its presence is tested separately.
        if (!setting.contains("=") || id.isEmpty())
            throw badInput("--set needs id=plainValue, not \"" + setting + "\"");
        const double wanted = parseNumber(setting.fromFirstOccurrenceOf("=", false, false), "--set " + id);
        const double taken = module.setPlainValue(id, wanted);
        // The tolerance is relative above 1 and absolute below: 0.001 for 1000, 0.000001 for 0.5.
        if (std::abs(taken - wanted) > 1.0e-6 * std::max(1.0, std::abs(wanted)))
            std::fprintf(stderr, "q5host: %s set to %s, the legal value nearest %s\n", id.toRawUTF8(),
                         formatPlain(taken).toRawUTF8(), formatPlain(wanted).toRawUTF8());
        // Let a change the module applies asynchronously land before the next one.
        module.waitUntilSettled();
    }
}
