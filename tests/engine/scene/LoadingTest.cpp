/*
 * Loads templates and scenes from JSON text placed in Resources, and checks how files extend each
 * other, how links and wired calls find their targets, and what an error message names. Override
 * puts text under a path, and Template or LoadObjects then reads it, so the texts a file refers to
 * must be in place first.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Loading : public EngineTest {
protected:
    Loading() { Probe::Prepare(); }
};

namespace {

/// Checks its content against another file, as a component's own check may.
class Checker : public Component {
public:
    static void Describe(TypeInfo<Checker>& type) { type.Field("against", &Checker::against); }

    std::string against;

private:
    void OnLoaded() override {
        // Thrown without a place, so the loader has to add file, object and component.
        if (against.empty()) throw Error("there is nothing to check against");
        // An error from here already names a file, and the loader must not add a second.
        Resources::Template(against);
    }
};

}  // namespace

TEST_F(Loading, AFileExtendsAnotherAndStatesOnlyWhatDiffers) {
    Resources::Override("templates/Base.json", R"({
        "parameters": {"size": 1, "part": "Fin"}, // Comments are allowed.
        "layer": "Food", "Probe": {"number": "$size", "object": "Left${part}"},
        "children": {"Left${part}": {"scale": "$size"}, "Shadow": {}}})");
    // Big raises size to 3, a null child takes Shadow out, and Crown is new.
    Resources::Override("templates/Big.json", R"({"extends": "templates/Base", "with": {"size": 3},
        "children": {"Shadow": null, "Crown": {"layer": "UI"}}})");
    // With part as Wing the base's child becomes LeftWing, so the entry here merges with it by
    // name and adds just the position.
    LoadObjects(R"({"Fish": {"extends": "templates/Big", "with": {"part": "Wing"},
        "children": {"LeftWing": {"position": [1, 2]}}}})");

    const Probe& probe = At("Fish").Require<Probe>();
    EXPECT_EQ(probe.number, 3);
    EXPECT_EQ(probe.object->LocalScale(), Vec3::All(3));
    EXPECT_EQ(probe.object->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(probe.object->OwnLayer().Name(), "Food");
    ASSERT_EQ(At("Fish").ChildCount(), 2);
    EXPECT_EQ(At("Fish").Child(1).OwnLayer().Name(), "UI");
}

TEST_F(Loading, LinksAndCallsFindTheNearestMatch) {
    LoadObjects(R"({
        "Far": {"children": {"Target": {"Probe": {}}}},
        "Near": {"children": {
            "Asker": {"Probe": {"others": ["#Target", "/Far/Target", "#Far/Target"],
                                "wired": ["Probe.Ping", {"call": "Probe.Note", "on": "#Target", "with": 7},
                                          {"call": "Probe.Note", "with": "hello"}]}},
            "Target": {"Probe": {}}}}})");
    const Probe& asker = At("Near/Asker").Require<Probe>();
    // Far/Target comes first in the file, but the search starts close to the asker and finds its
    // sibling.
    EXPECT_EQ(asker.others[0]->Owner().Path(), "Near/Target");
    EXPECT_EQ(asker.others[1]->Owner().Path(), "Far/Target");
    EXPECT_EQ(asker.others[2], asker.others[1]);

    Probe::TakeTrace();
    asker.wired.Raise();
    // Without an "on", a call goes to the asker itself. The number 7 picks the overload that notes
    // it as #7.
    EXPECT_EQ(Probe::TakeTrace(), "Asker.ping Target.#7 Asker.hello");
}

TEST_F(Loading, ABrokenFileNamesTheFileTheObjectAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Probe": {"numbr": 1})", "Probe.numbr"},
        {R"("Probe": {"number": "one"})", "Probe.number"},
        {R"("Probe": {"others": [".", "Nowhere"]})", "Probe.others[1]"},
        {R"("Probe": {"object": "templates/Nothing"})", "Probe.object"},
        {R"("Probe": {"wired": ["Probe.Pong"]})", "Probe.Pong"},
        {R"("Probe": {"wired": ["Camera.Ping"]})", "Camera"},
        {R"("SpriteDrawable": {"sprite": "no/such"})", "SpriteDrawable.sprite"},
        {R"("Prob": {})", "Prob"},
        {R"("layer": "Cheese")", "layer"},
        {R"("tag": "Cheese")", "Cheese"},
        {R"("positon": [0, 0])", "positon"},
        {R"("extends": "templates/Nothing")", "templates/Nothing"},
        {R"("extends": "templates/Empty", "with": {"colour": 1})", "colour"},
    };
    // Present so that the last case fails for its unknown parameter, not for an absent file.
    Resources::Override("templates/Empty.json", "{}");
    for (const auto& [members, blamed] : cases) {
        Resources::Override("templates/Bad.json", R"({"children": {"Tail": {)" + members + "}}}");
        EXPECT_THAT([] { Resources::Template("templates/Bad"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("templates/Bad.json"), HasSubstr("Bad/Tail"), HasSubstr(blamed))));
    }
    // One text breaks off, the other extends itself, which must end in an error instead of endless
    // loading.
    for (const char* text : {"{", R"({"extends": "templates/Bad"})"}) {
        Resources::Override("templates/Bad.json", text);
        EXPECT_THAT([] { Resources::Template("templates/Bad"); },
                    ThrowsMessage<ContentError>(HasSubstr("templates/Bad.json")));
    }
}

// A component's own check names what is wrong, and the loader adds the place, unless the error already names one.
TEST_F(Loading, AComponentsOwnCheckNamesOnePlace) {
    Types::Add<Checker>();
    // Prob is no component type, so loading this fails at Broken/Fin.
    Resources::Override("templates/Broken.json", R"({"children": {"Fin": {"Prob": {}}}})");
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "templates/Bad.json, object 'Bad/Tail' (Checker): there is nothing to check against"},
        {R"({"against": "templates/Broken"})", "templates/Broken.json, object 'Broken/Fin'"},
    };
    for (const auto& [checker, blamed] : cases) {
        Resources::Override("templates/Bad.json", R"({"children": {"Tail": {"Checker": )" + checker + "}}}");
        // Stays empty if nothing is thrown, and then the first check fails.
        std::string message;
        try {
            Resources::Template("templates/Bad");
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, HasSubstr(blamed));
        // First and last occurrence are the same, so one file is named and no more.
        EXPECT_EQ(message.find(".json"), message.rfind(".json")) << message;
    }
}
