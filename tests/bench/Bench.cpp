#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// One line a benchmark: the mean time of a round if it has many, and its counters.
class LineReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& args = run.run_name.args;
            fmt::print("{:<32}", run.run_name.function_name + (args.empty() ? "" : "/" + args));
            if (run.iterations > 1) {
                fmt::print("  ms {:.2f}", run.real_accumulated_time * 1000 / static_cast<double>(run.iterations));
            }
            for (const auto& [name, counter] : run.counters) fmt::print("  {} {:.4g}", name, counter.value);
            fmt::print("\n");
        }
    }
};

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
