#pragma once

#include "engine/base/NameList.h"

// The states and parameters that the code plays on each animation graph, spelt as in content/animations/, one
// namespace for each graph or each set of graphs that the code treats alike. Only a value listed below can reach an
// animator from the code, and the content test checks each one against every graph its list gives. A name that
// content gives is an `AnimationName`.

namespace AbilityMarkAnimation {
enum class Parameter { Filled };
}

namespace BurstAnimation {
enum class State { Burst_In };
}

/// The select button on the collection page.
namespace ButtonAnimation {
enum class State { Normal };
}

namespace CarouselArrowAnimation {
enum class Parameter { On };
}

/// The jaws of every form of a character.
namespace CharacterMouthAnimation {
enum class State { Bite };
enum class Parameter { MouthOpen };
}  // namespace CharacterMouthAnimation

namespace ChestAnimation {
enum class Parameter { CoinsFull, CollectCoins };
}

namespace CoverAnimation {
enum class State { FadeOff, FadeOn, Flash };
}

/// The tank's upgrade drawer and its theme preview.
namespace DrawerAnimation {
enum class State { Off, On };
}
namespace PreviewAnimation {
enum class State { Off, On };
}

namespace EggAnimation {
enum class State { ANM_EggIdle, ANM_EggOff, ANM_EggUnlock };
}

namespace EggProgressAnimation {
enum class Parameter { Filling };
}

/// Every enemy's mouth.
namespace EnemyAnimation {
enum class Parameter { Bite, MouthOpen };
}

namespace GaugeDialAnimation {
enum class State { Add };
}

namespace GaugeHealthAnimation {
enum class Parameter { Health };
}

namespace IntroAnimation {
enum class State { ANM_IntroSequence };
}

namespace NavButtonAnimation {
enum class Parameter { Selected };
}

/// Every screen's transitions: its default ones and the one that brings back the last screen.
namespace ScreenAnimation {
enum class State { Off, On };
}

/// A list item hands its shrinking on only where its content asks for it, and no graph of ours has it yet.
namespace ShrinkingItemAnimation {
enum class Parameter { Scale };
}

namespace TutorialArrowAnimation {
enum class Parameter { Direction };
}

using GameAnimatorLists =
    NameLists<ListedNames<AbilityMarkAnimation::Parameter, NameKind::AnimatorParameter, "collection/AbilityMark">,
              ListedNames<BurstAnimation::State, NameKind::AnimatorState, "ui/Burst">,
              ListedNames<ButtonAnimation::State, NameKind::AnimatorState, "ui/Button">,
              ListedNames<CarouselArrowAnimation::Parameter, NameKind::AnimatorParameter, "collection/Arrow">,
              ListedNames<CharacterMouthAnimation::State, NameKind::AnimatorState, "fish/CharacterMouth">,
              ListedNames<CharacterMouthAnimation::Parameter, NameKind::AnimatorParameter, "fish/CharacterMouth">,
              ListedNames<ChestAnimation::Parameter, NameKind::AnimatorParameter, "tank/Chest">,
              ListedNames<CoverAnimation::State, NameKind::AnimatorState, "ui/Cover">,
              ListedNames<DrawerAnimation::State, NameKind::AnimatorState, "collection/Drawer">,
              ListedNames<PreviewAnimation::State, NameKind::AnimatorState, "collection/Preview">,
              ListedNames<EggAnimation::State, NameKind::AnimatorState, "tank/Egg">,
              ListedNames<EggProgressAnimation::Parameter, NameKind::AnimatorParameter, "ui/EggProgress">,
              ListedNames<EnemyAnimation::Parameter, NameKind::AnimatorParameter, "fish/Prey", "fish/Hunter",
                          "fish/Jelly", "fish/SeaMine">,
              ListedNames<GaugeDialAnimation::State, NameKind::AnimatorState, "ui/GaugeDial">,
              ListedNames<GaugeHealthAnimation::Parameter, NameKind::AnimatorParameter, "ui/GaugeHealth">,
              ListedNames<IntroAnimation::State, NameKind::AnimatorState, "ui/Intro">,
              ListedNames<NavButtonAnimation::Parameter, NameKind::AnimatorParameter, "ui/NavButton">,
              ListedNames<ScreenAnimation::State, NameKind::AnimatorState, "ui/Screen", "ui/Dialog", "ui/EndOfRound">,
              ListedNames<ShrinkingItemAnimation::Parameter, NameKind::AnimatorParameter>,
              ListedNames<TutorialArrowAnimation::Parameter, NameKind::AnimatorParameter, "tutorial/Arrow">>;

template <class E>
requires GameAnimatorLists::kHolds<E>
struct NameList<E> : GameAnimatorLists::Of<E> {
};
