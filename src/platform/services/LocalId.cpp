/*
 * Derives a stable id by seeding a generator with the installation's stored time and the purpose.
 */
#include "platform/services/LocalId.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "engine/time/WallClock.h"

std::string LocalId(const std::string& dataFolder, const std::string& purpose) {
    // The time of the first launch sets installations apart and, unlike true randomness, replays exactly.
    const std::string path = dataFolder + "/installation";
    std::string installation;
    if (!std::getline(std::ifstream(path), installation)) {
        installation = std::to_string(WallClock::UtcNow().UnixMilliseconds());
        std::ofstream(path) << installation << '\n';
    }

    const std::string seedText = installation + purpose;
    std::seed_seq seed(seedText.begin(), seedText.end());
    std::uint32_t words[5];
    seed.generate(std::begin(words), std::end(words));
    // The fixed 4 and 8 are the version and variant digits of a random UUID. A second word of
    // 0x12345678 gives the groups 1234 and 4678.
    return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xfff,
                       words[2] >> 20, words[3] >> 16, words[4]);
}
