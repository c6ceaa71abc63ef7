/*
 * Runs the registered benchmarks, prints them as a table and turns the result into an exit code.
 * TableReporter is handed the finished runs and remembers in anyMissed whether a figure went over
 * its bar; main returns 1 in that case. The temporary user and the desktop are set up before JUCE
 * starts, and all three outlive the benchmarks.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/TemporaryUser.h"
#include "tools/host/WindowSystem.h"

#include <juce_events/juce_events.h>

namespace
{
/** One line per benchmark: its best time, its figure and the bar that the figure must stay under. */
class TableReporter final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context&) override
    {
        std::printf ("%-56s %12s %9s %7s\n", "benchmark", "time (ms)", "figure", "bar");
        return true;
    }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            // Gives an empty cell for a counter that is absent or not finite. A `seconds` of
            // 0.00123 with scale 1000 and 3 decimals prints as 1.230.
            const auto cell = [&] (const char* counter, double scale, int decimals)
            {
                const auto found = run.counters.find (counter);
                const bool isShown = found != run.counters.end() && std::isfinite (found->second.value);
                return isShown ? juce::String (found->second.value * scale, decimals).toStdString() : "";
            };

            // Negating `<=` makes a NaN figure count as missed, and an infinite one misses any
            // finite bar. A row without a bar cannot miss.
            const bool missed =
                run.counters.contains ("bar") && ! (run.counters.at ("figure") <= run.counters.at ("bar"));
            anyMissed |= missed;

            const auto& name = run.run_name;
            std::printf ("%-56s %12s %9s %7s  %s%s\n", (name.function_name + " " + name.args).c_str(),
                         cell ("seconds", 1000, 3).c_str(), cell ("figure", 1, 3).c_str(), cell ("bar", 1, 2).c_str(),
                         missed ? "MISSED " : "", run.report_label.c_str());
            std::fflush (stdout);
        }
    }

    bool anyMissed = false;
};
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    const Thudmesh::TemporaryUser user;
    Thudmesh::Host::prepareDesktop();
    const juce::ScopedJuceInitialiser_GUI framework;

    TableReporter table;
    benchmark::RunSpecifiedBenchmarks (&table);
    return table.anyMissed ? 1 : 0;
}
