/*
 * Runs the registered benchmarks and prints a compact line for each run instead of the library's
 * table. The reporter also remembers whether a run failed, since main turns that into the exit
 * code.
 */
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

/// One line a benchmark: the mean time of a round if it has many, and its counters; or why it failed.
class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool HasFailed() const { return hasFailed; }

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& args = run.run_name.args;
            fmt::print("{:<32}", run.run_name.function_name + (args.empty() ? "" : "/" + args));
            if (run.error_occurred) {
                hasFailed = true;
                fmt::print("  failed: {}", run.error_message);
            }
            if (run.iterations > 1) {
                // The accumulated time is in seconds over all rounds: 2 seconds in 400 rounds
                // print as 5.00 ms.
                fmt::print("  ms {:.2f}", run.real_accumulated_time * 1000 / static_cast<double>(run.iterations));
            }
            for (const auto& [name, counter] : run.counters) fmt::print("  {} {:.4g}", name, counter.value);
            fmt::print("\n");
        }
    }

    bool hasFailed = false;
};

}  // namespace

int main(int argc, char** argv) try {
    // This line has to come before Initialize, which prints the library's own options for --help
    // and then exits.
    if (argc > 1 && std::string_view(argv[1]) == "--help") {
        fmt::print("Measures the game on this machine. Usage: wendrel-bench [OPTIONS], of these:\n");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
