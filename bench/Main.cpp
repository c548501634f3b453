#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

// The cases measure different things, each with counters of its own. The library's CSV writer fixes its columns at
// the first case and stops the run at the first that has another counter, so this one writes every run once they are
// all done, with a column for each counter that any of them has.
namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char character : text) {
        quoted += character == '"' ? std::string{"\"\""} : std::string{character};
    }
    return quoted + "\"";
}

class CsvReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            _runs.push_back(run);
            for (const auto& [name, counter] : run.counters) {
                _counters.insert(name);
            }
        }
    }

    void Finalize() override {
        std::ostream& out = GetOutputStream();
        out << "name,iterations,real_time,cpu_time,time_unit,label,error_message";
        for (const std::string& name : _counters) {
            out << ',' << Quoted(name);
        }
        out << '\n';
        for (const Run& run : _runs) {
            out << fmt::format("{},{},{},{},{},{},{}", Quoted(run.benchmark_name()), run.iterations,
                               run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(),
                               benchmark::GetTimeUnitString(run.time_unit), Quoted(run.report_label),
                               run.error_occurred ? Quoted(run.error_message) : "");
            for (const std::string& name : _counters) {
                out << ',';
                if (const auto counter = run.counters.find(name); counter != run.counters.end()) {
                    out << counter->second.value;
                }
            }
            out << '\n';
        }
    }

private:
    std::vector<Run> _runs;
    std::set<std::string> _counters;
};

}  // namespace

int main(int argc, char** argv) {
    bool csv = false;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--benchmark_format=csv") == 0) {
            csv = true;
            argv[index] = const_cast<char*>("--benchmark_format=console");
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (csv) {
        CsvReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
