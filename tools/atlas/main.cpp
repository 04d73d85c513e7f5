/*
 * Hands the three folder arguments to BuildAtlas and turns the outcome into an exit code: 0 for
 * success, 1 for an exception, 2 for a wrong argument count.
 */
#include <exception>
#include <iostream>

#include "AtlasBuilder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: atlas ART_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n";
        return 2;
    }
    try {
        BuildAtlas({argv[1], argv[2], argv[3]});
    } catch (const std::exception& error) {
        std::cerr << "atlas: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
