#pragma once

#include "playtest/State.h"

/// Every control, in the interface or in the tank, that a tap at its centre would reach now.
Json DescribeButtons();

/// Every label that shows on the screen.
Json DescribeTexts();
