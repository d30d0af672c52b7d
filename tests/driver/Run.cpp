/*
 * Runs a script by forking a child for each start of the game and judging how that child ended.
 * The processes share `RunState` and the read position of the script's descriptor, so a new child
 * goes on with the next command. The parent never creates a `Game` itself.
 */
#include "driver/Run.h"

#include <csignal>
#include <cstring>
#include <system_error>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/Commands.h"
#include "driver/Game.h"
#include "driver/Screen.h"
#include "driver/Script.h"

namespace {

RunState& NewSharedState() {
    // The mapping must exist before the first fork, so that parent and children see the same
    // pages.
    void* memory = mmap(nullptr, sizeof(RunState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return *new (memory) RunState;
}

void Report(const RunOptions& options, const RunState& state, std::string_view problem) {
    std::fflush(stdout);
    fmt::print(stderr, "{}:{}: {}\n", options.script, state.line, problem);
}

/// Plays until the script ends or asks for a new start.
int PlayOneStart(const RunOptions& options, RunState& state, Script& script) {
    std::optional<Game> game;
    std::optional<std::string> line;
    try {
        game.emplace(options, state);
        // The wish for a new start is tested first; otherwise a line would be read and lost to the
        // next process.
        while (!state.wantsNewStart && (line = script.NextLine())) {
            ++state.line;
            RunCommand(*game, SplitCommand(*line));
            game->ThrowIfFaulted();
            // A killed process loses what it has buffered.
            std::fflush(stdout);
        }
        game->Quit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Report(options, state, fmt::format("{}: {}", line.value_or("(no command)"), error.what()));
        if (game) fmt::print(stderr, "Visible: {}\n", fmt::join(Screen().Texts(), " | "));
        return EXIT_FAILURE;
    }
}

}  // namespace

int PlayScript(const RunOptions& options) {
    Script script(options.script);
    RunState& state = NewSharedState();
    for (;; ++state.starts) {
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // `exit` does not destroy the callers' locals, so the temporary folder in `main` is
            // left to the parent.
            std::exit(PlayOneStart(options, state, script));
        }

        int status = 0;
        waitpid(child, &status, 0);
        const bool wantsNewStart = std::exchange(state.wantsNewStart, false);
        // SIGKILL counts as intended only together with the wish for a new start.
        if (WIFSIGNALED(status) && !(wantsNewStart && WTERMSIG(status) == SIGKILL)) {
            Report(options, state, fmt::format("the game died: {}", strsignal(WTERMSIG(status))));
            return EXIT_FAILURE;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) return EXIT_FAILURE;
        if (!wantsNewStart) return EXIT_SUCCESS;
    }
}
