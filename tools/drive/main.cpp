/*
 * Runs a driver as a process: commands come in on standard input, one a line, and each gets its
 * answer on standard output until the input ends. What fails outside a command, such as a wrong
 * option, goes to standard error and ends the process with 1.
 */
#include "Engine/Core/Strings.h"
#include "Platform/Folders.h"
#include "drive/Driver.h"

#include <iostream>

namespace {

Drive::Options ReadOptions(const std::vector<std::string_view>& words) {
    const Drive::Failure usage("usage: drive --data DIR [--cloud FILE] [--seed N] [--now 2030-01-01T12:00:00Z]");
    const auto valid = [&](auto value) { return value ? *value : throw Drive::Failure(usage); };

    Drive::Options options{.CloudFile = Platform::CloudFileFromEnvironment()};
    for (std::size_t i = 0; i < words.size(); i += 2) {
        // A last flag without a value reads as empty and so ends in the usage message.
        const std::string_view flag = i + 1 < words.size() ? words[i] : "";
        if (flag == "--data") {
            options.DataFolder = words[i + 1];
        } else if (flag == "--cloud") {
            options.CloudFile = words[i + 1];
        } else if (flag == "--seed") {
            options.Seed = valid(Engine::ParseNumber<std::uint64_t>(words[i + 1]));
        } else if (flag == "--now") {
            options.Now = valid(Engine::ParseDateTime(words[i + 1]));
        } else {
            throw Drive::Failure(usage);
        }
    }
    return options.DataFolder.empty() ? throw Drive::Failure(usage) : options;
}

}  // namespace

int main(int argc, char** argv) try {
    Drive::Driver driver(ReadOptions({argv + 1, argv + argc}));
    for (std::string line; std::getline(std::cin, line);) {
        // Flushed each time, so that a program on a pipe can read the answer before it sends its
        // next command.
        std::cout << driver.Execute(line) << '\n' << std::flush;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
