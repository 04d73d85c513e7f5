#pragma once

/// The spots that the tank's camera glides between.
enum class CameraPositions { Fishtank, Eggs, EggA, EggB, Shop, Feed, MainMenu, Settings, EggSolo };
