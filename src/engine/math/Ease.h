#pragma once

/// How a value travels from one key to the next. Content spells these in lower case.
enum class Ease { Linear, Smooth, In, Out, Back, Elastic, Bounce, Step };

/// The share of the way covered at `t`, from 0 to 1. `Back` and `Elastic` overshoot.
float Eased(Ease ease, float t);
