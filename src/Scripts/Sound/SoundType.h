#pragma once

namespace Sound {

/// Every tune and effect. A member's name is the key of its clip.
enum class SoundType {
    sound_music_battle,
    sound_bow,
    sound_canon,
    sound_click,
    sound_coin,
    sound_gun,
    sound_music_main,
    sound_melee,
    sound_melee_1,
    sound_melee_10101,
    impact_flesh,
    impact_flesh_2,
    on_dead,
    sound_bow_2,
    sound_bow_3,
    sound_bow_4,
    sound_laser,
    tower_die,
};

}  // namespace Sound
