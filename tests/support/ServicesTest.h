#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"
#include "platform/services/LocalAdMediation.h"
#include "support/Finger.h"
#include "support/GameTest.h"

/// The outside services on their stand-ins, with a bare canvas for ads and none of the rest of the game.
class ServicesTest : public GameTest {
protected:
    ServicesTest() {
        Resources::Override("templates/ui/Text.json", R"({"extends": "templates/ui/Label",
            "parameters": {"text": "", "fontSize": 0, "outline": 0, "color": ""}})");
    }

    /// `changes` are members that replace those of the services' scene file.
    void Load(const std::string& changes = "{}") {
        LoadObjects(R"({"Camera": {"Camera": {}}, "Canvas": {"Canvas": {"camera": "../Camera"}},
                        "Services": {"extends": "scene/Services", "children": )" +
                    changes + "}}");
    }

    void Start() {
        Load();
        StepSeconds(1);
    }

    static LocalAdMediation& Ads() { return LocalAdMediation::Installed(); }

    void CloseAdAfter(float seconds) {
        StepSeconds(seconds);
        finger.Tap(Ads().CloseButton().value().Centre());
    }

    /// The parameters of each event of that name in the analytics file.
    std::vector<nlohmann::ordered_json> Sent(const std::string& name) const {
        std::vector<nlohmann::ordered_json> found;
        const std::string file = dataFolder.Read("analytics.jsonl");
        for (const std::string_view line : Strings::Split(file, '\n')) {
            const auto event = nlohmann::ordered_json::parse(line, nullptr, false);
            if (event.is_object() && event["name"] == name) found.push_back(event["params"]);
        }
        return found;
    }

    Finger finger{[this] { Step(); }};
};
