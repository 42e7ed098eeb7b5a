/*
 * Runs the made-up network as a command-line program. It reads the port and the cancel switch,
 * starts the server, prints the line to put in settings.json and then waits for Ctrl-C or a
 * termination signal. Requests are heard on the server's threads while the main thread sleeps.
 */
#include "engine/host/CommandLine.h"
#include "friends/MadeUpNetwork.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <iostream>
#include <mutex>

namespace {

constexpr int PORT = 8765;

} // namespace

int main(int argc, char** argv) {
    friends::MadeUpNetwork::Options options{.port = PORT};
    CLI::App app("Plays a social network of made-up friends for Pellomar, on this computer alone; see docs/SOCIAL.md.",
                 "pellomar-friends");
    app.add_option("--port", options.port, "The loopback port")->check(CLI::Range(1, 65535))->capture_default_str();
    app.add_flag("--cancel", options.cancel,
                 "Answer invitations, likes and shares as though the player had backed out of them");

    return engine::CommandLine::Run(app, argc, argv, [&] {
        // Blocked before the server's threads start, so that they inherit it and the signal comes here.
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGINT);
        sigaddset(&stop, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stop, nullptr);

        // Keeps lines from several server threads whole. It is declared before the network, so it
        // is destroyed after it.
        std::mutex printing;
        const friends::MadeUpNetwork network(options, [&printing](const std::string& heard) {
            const std::lock_guard lock(printing);
            std::cout << heard << std::endl;
        });
        std::cout << fmt::format("The made-up social network is at {0}, until Ctrl-C.\n"
                                 "The game plays it with this in settings.json: {{\"graphUrl\": \"{0}\"}}",
                                 network.GraphUrl())
                  << std::endl;
        int signal = 0;
        // Takes the blocked signal instead of dying from it, so the lambda returns and the
        // network's destructor runs.
        sigwait(&stop, &signal);
        return 0;
    });
}
