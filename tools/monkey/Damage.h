#pragma once

#include "Scripts/SaveLoad/Archive.h"
#include "drive/Stage.h"

#include <string>
#include <vector>

namespace Monkey {

/// One way in which a save file or a cloud document can be spoilt.
struct Damage {
    SaveLoad::Store Store;
    /// The collection, or the file's name without its extension.
    std::string Name;
    /// Where and how, such as "/CurrentAge = -1".
    std::string Change;
    /// The whole file or document afterwards.
    std::string Text;

    std::string Description() const;
};

/// Spoils a save that MakeLateSave has left in that folder, field by field: cut off, missing, of another kind, unknown,
/// huge and negative. Of the records of one list or map, the first stands for all.
std::vector<Damage> ListDamages(const std::filesystem::path& lateSave);

/// Copies the save to the options' data folder, damages it there, and plays. The game has to start, or to sync with the
/// cloud and take its game, and then either tell the player what it refused or get through Tester::Tour; with
/// `toursAlways` it has to do the latter in any case. Says whether the game refused the data. Throws Fault.
bool PlayWithDamage(const Damage& damage, const std::filesystem::path& lateSave, const Drive::Options& options,
                    bool toursAlways);

}  // namespace Monkey
