/*
 * Parses the options, then runs the game in a window with its own application object.
 */
#include "app/game_application.h"
#include "desktop/main_loop.h"

int main(int argc, char** argv) {
    return desktop::runProgram(argc, argv, "The corvane, an interactive romance story.",
                               [](const desktop::Options& options) { runInWindow(options, createApplication()); });
}
