/*
 * Renders the effects and then the music, and writes each track as an .ogg file into the folder
 * given, which is created if needed. The first failure stops the run with code 1 and leaves the
 * files already finished in place; wrong usage returns 2.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "OggFile.h"
#include "Tunes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth DIR\nWrites the game's music and effects into DIR.\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto make : {Synth::MakeEffects, Synth::MakeTunes}) {
            for (const Synth::Track& track : make()) {
                Synth::WriteOggFile(folder / (track.Name() + ".ogg"), track.Samples());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "synth: " << error.what() << '\n';
        return 1;
    }
}
