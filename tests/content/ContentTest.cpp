#include <algorithm>
#include <set>

#include "core/names/GameAnimations.h"
#include "core/names/GameSounds.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/audio/SoundBank.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Resources.h"
#include "platform/services/AdCard.h"
#include "support/GameTest.h"

using Content = GameTest;

TEST_F(Content, TheWholeSceneLoadsAndWakesWithoutAnError) {
    LaunchWithTutorial();
    EXPECT_GT(Scene::ObjectCount(), 0);
    EXPECT_EQ(Logged("There is no"), 0);
}

// A template that another file names may need that file's parameters or links, and is loaded along with it.
TEST_F(Content, EveryTemplateThatNoOtherFileNamesLoadsByItself) {
    std::string everything;
    for (const std::string folder : {"scene", "settings", "templates"}) {
        for (const std::string& path : Resources::List(folder))
            everything += *Resources::Text(folder + "/" + path + ".json");
    }
    for (const std::string& path : Resources::List("templates")) {
        if (everything.find("templates/" + path + '"') != everything.npos) continue;
        EXPECT_NO_THROW(Resources::Template("templates/" + path)) << path;
    }
}

TEST_F(Content, EveryAnimationAndMaterialLoads) {
    for (const std::string& path : Resources::List("animations"))
        EXPECT_TRUE(Resources::Load<AnimationGraph>(path)) << path;
    for (const std::string& path : Resources::List("materials")) EXPECT_TRUE(Resources::Load<Material>(path)) << path;
}

// Content is checked as it loads, but a name in the code only when it runs, which a misspelt sound never shows. The
// code can hand a sound or an animator no text, only a value of a list, so checking the lists checks every such name:
// each sound against the sounds, each state or parameter against every graph that its list says the code plays it on.
// A delayed call names its method by a member pointer, which the compiler checks.
TEST_F(Content, EveryNameThatTheCodeGivesASoundOrAnAnimatorIsThere) {
    Launch();
    const SoundBank& sounds = *Resources::Load<SoundBank>("Sounds");
    std::set<std::string, std::less<>> items, categories;
    for (const SoundCategory& category : sounds.Categories()) {
        categories.insert(category.name);
        for (const SoundItem& item : category.items) items.insert(item.name);
    }

    int checked = 0;
    const auto check = [&]<class List>() {
        for (const EnumEntry& entry : EnumEntries<typename List::Enum>()) {
            const std::string name(entry.name);
            ++checked;
            if constexpr (List::kind == NameKind::SoundItem) {
                EXPECT_TRUE(items.contains(name)) << "no sound item " << name;
            } else if constexpr (List::kind == NameKind::SoundCategory) {
                EXPECT_TRUE(categories.contains(name)) << "no sound category " << name;
            } else {
                for (const std::string_view path : List::graphs) {
                    const Ref<AnimationGraph> graph = Resources::Load<AnimationGraph>(std::string(path));
                    ASSERT_TRUE(graph) << "no animation " << path;
                    const bool found = List::kind == NameKind::AnimatorState
                                           ? std::ranges::any_of(graph->Layers(),
                                                                 [&](const AnimationLayer& layer) {
                                                                     return layer.FindState(name) >= 0;
                                                                 })
                                           : graph->FindParameter(name) >= 0;
                    EXPECT_TRUE(found) << "the animation " << path << " has no "
                                       << (List::kind == NameKind::AnimatorState ? "state " : "parameter ") << name;
                }
            }
        }
    };
    GameSoundLists::Each(check);
    GameAnimatorLists::Each(check);
    AdCard::AnimatorLists::Each(check);
    EXPECT_GT(checked, 70);
}
