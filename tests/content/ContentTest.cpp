#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/animation/AnimationGraph.h"
#include "engine/audio/SoundBank.h"
#include "engine/device/Application.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Resources.h"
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

namespace {

/// A name written in the code, where, and the class whose member function it is in.
struct NameInCode {
    std::string name;
    std::string place;
    std::string owner;
};

/// The lines of the game's sources that pass a quoted text, each with its place.
const std::vector<NameInCode>& QuotingLines() {
    static std::vector<NameInCode> lines;
    if (!lines.empty()) return lines;
    const std::regex definition(R"re(^[A-Za-z][\w:<>,*& ]*?\b(\w+)::~?\w+\()re");
    const std::filesystem::path sources =
        std::filesystem::canonical(Application::Settings().contentFolder).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::string line;
        std::string owner;
        for (int number = 1; std::getline(file, line); ++number) {
            if (std::smatch found; line.find("::") != line.npos && std::regex_search(line, found, definition))
                owner = found[1];
            if (line.find('"') == line.npos) continue;
            lines.push_back(
                {line, entry.path().lexically_relative(sources).string() + ":" + std::to_string(number), owner});
        }
    }
    return lines;
}

/// The first group of each match of `pattern` in the game's sources.
std::vector<NameInCode> NamesInCode(const std::regex& pattern) {
    std::vector<NameInCode> names;
    for (const NameInCode& line : QuotingLines()) {
        for (auto match = std::sregex_iterator(line.name.begin(), line.name.end(), pattern);
             match != std::sregex_iterator(); ++match) {
            names.push_back({(*match)[1], line.place, line.owner});
        }
    }
    return names;
}

}  // namespace

// Content is checked as it loads, but a name in the code only when it runs, which a misspelt sound never shows.
TEST_F(Content, EveryNameTheCodeGivesASoundAnAnimatorOrADelayedCallIsThere) {
    Launch();
    const SoundBank& sounds = *Resources::Load<SoundBank>("Sounds");
    std::set<std::string, std::less<>> items, categories, states, parameters;
    for (const SoundCategory& category : sounds.Categories()) {
        categories.insert(category.name);
        for (const SoundItem& item : category.items) items.insert(item.name);
    }
    for (const std::string& path : Resources::List("animations")) {
        const Ref<AnimationGraph> graph = Resources::Load<AnimationGraph>(path);
        for (const AnimationGraph::Parameter& parameter : graph->Parameters()) parameters.insert(parameter.name);
        for (const AnimationLayer& layer : graph->Layers()) {
            for (const AnimationState& state : layer.states) states.insert(state.name);
        }
    }

    const std::pair<const char*, const std::set<std::string, std::less<>>*> checks[] = {
        {R"re(Sound::(?:Play|Stop|IsPlaying)\("(\w+)")re", &items},
        {R"re(Sound::(?:PauseCategory|UnpauseCategory|SetCategoryVolume|CategoryVolume)\("(\w+)")re", &categories},
        // Another object's animator plays a state; the egg's states are handed on by name.
        {R"re((?:->|\.)Play\("(\w+)"\))re", &states},
        {R"re("(ANM_\w+)")re", &states},
        // A material's properties begin with an underscore.
        {R"re((?:->|\.)Set(?:Bool|Float|Integer|Trigger)\("([A-Za-z]\w*)")re", &parameters},
    };
    // A list item passes its shrinking to an animator only when its content asks for it, and none does yet.
    parameters.insert("Scale");
    int checked = 0;
    for (const auto& [pattern, known] : checks) {
        for (const NameInCode& use : NamesInCode(std::regex(pattern))) {
            EXPECT_TRUE(known->contains(use.name)) << use.name << " at " << use.place;
            ++checked;
        }
    }
    EXPECT_GT(checked, 80);

}
