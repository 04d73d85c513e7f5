#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

/// Judges the labels and controls of playtest's states, for one language.
class Proofreader {
public:
    using Json = nlohmann::json;

    /// `language` is a column of the string table.
    explicit Proofreader(int language);

    /// A sentence for each thing that is wrong in the state, and that no earlier state had. `screen` is in pixels.
    std::vector<std::string> Read(const Json& state, Vec2 screen);

    /// The English of the string table's rows that no state has shown so far.
    std::set<std::string> UnreadPhrases() const;

    /// Whether the text is a cell of the string table in some language, with numbers where it has "#".
    static bool IsFilledInPhrase(const std::string& text);

private:
    void CheckLabel(const Json& label);
    void CheckWording(const std::string& path, const std::string& text);
    void CheckControl(const Json& button);
    void CheckOverlaps(const Json& state);
    void Report(std::string fault);

    /// A rectangle of the state, in design units from the top left.
    Rect InUnits(const Json& rect) const;

    float pixelsPerUnit = 1;
    /// The screen without the margins that a tall one keeps for its notch and its system bar.
    Rect safeArea;

    /// From what a label may show, with "#" for each number, to the English that it stands for.
    std::multimap<std::string, std::string> unread;
    std::set<std::string> wordings;

    std::set<std::string> reported;
    std::vector<std::string> faults;
};
