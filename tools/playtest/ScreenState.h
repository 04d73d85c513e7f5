#pragma once

#include "playtest/State.h"

/// The names of the screens that are on.
Json DescribeScreens();

/// The name of the layout that waits for an answer, or null.
Json DescribePopup();

/// The tutorial screen that is up, the button that it points at and its arrow, or null.
Json DescribeTutorial();
