/*
 * Feeds standard input line by line to one session that outlives each command, flushing every
 * answer so that a caller on a pipe can wait for it.
 */
#include "drive/commands.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::string description = "The corvane without a window: reads commands, and answers each in JSON.";
    return desktop::runProgram(argc, argv, description, [](const desktop::Options& options) {
        drive::Session session(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.ends_with('\r')) line.pop_back();
            std::cout << runCommand(session, line) << std::endl;
        }
    });
}
