/*
 * Looks for faults in the wording and layout of a game state. The constructor takes one language's
 * column from the menu table; `Read` converts pixels to design units, checks labels, controls and
 * overlaps, and hands over the faults it found. `reported` outlives a read, so the same fault is
 * told only once per proofreader. `unread` loses a wording whenever a label shows it, so
 * `UnreadPhrases` tells what no read so far has met.
 */
#include "support/Proofreader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/base/Strings.h"
#include "platform/Desktop.h"

namespace {

// In design units.
constexpr int kSmallestFont = 16;
constexpr float kSmallestControl = 64;
constexpr float kTallTopMargin = 36;
constexpr float kTallBottomMargin = 20;

/// How much of its square the tutorial's arrow leaves empty on each side, more beside its shaft and less beside its
/// head.
constexpr float kArrowMargin = 12;

/// The state's rectangles are rounded to whole pixels.
constexpr float kRounding = 1;

/// What a dialog or a celebration lies over does not count as overlapping it. The last that a path holds is its sheet.
constexpr std::string_view kSheets[] = {"/Egg/Finished/",    "/LevelUp/", "/UnlockFish/",    "/Settings/Content/",
                                        "/Credits/Content/", "/EOR/",     "/Pause/Content/", "/FTUE/",
                                        "/Popups/",          "/Card"};

std::string_view SheetOf(const std::string& path) {
    // The last match in the list's order wins, not the deepest in the path: "/LevelUp/Card"
    // belongs to "/Card". A path without a sheet gets the empty text, so such items are compared
    // with each other.
    std::string_view found;
    for (const std::string_view sheet : kSheets) {
        if (path.find(sheet) != path.npos) found = sheet;
    }
    return found;
}

// Makes texts comparable whatever their numbers: "Day 12 of 30" becomes "Day # of #". A table cell
// that already has "#" for a number keeps it, and so matches the filled-in text.
std::string WithoutNumbers(std::string_view text) {
    std::string pattern;
    // isdigit is undefined for negative values, which the bytes of accented letters would be as
    // plain char.
    for (const unsigned char byte : text) {
        if (!std::isdigit(byte)) {
            pattern += static_cast<char>(byte);
        } else if (!pattern.ends_with('#')) {
            pattern += '#';
        }
    }
    return pattern;
}

bool Holds(const Rect& outer, const Rect& inner) {
    // The inner rectangle is shrunk by the rounding on each side, so an edge half a unit outside
    // still counts as held.
    const Vec2 slack(kRounding, kRounding);
    return outer.Contains(inner.Min() + slack) && outer.Contains(inner.Max() - slack);
}

bool Collide(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    // Both sides of the shared part must exceed one unit, so neighbours that merely touch do not
    // collide.
    return shared.width > kRounding && shared.height > kRounding;
}

bool HoldsAny(const std::string& path, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return path.find(part) != path.npos; });
}

/// Names, the version and the chest's "x50" are the same in every language.
bool IsNeverTranslated(const std::string& path) {
    return HoldsAny(path, {"CharacterSelect/Name", "Words/Name", "/Names", "/Poster/", "/Version", "Amount/Text"});
}

/// The points that rise from a bite go wherever the fish is, the crab is half out of some pages' view, and the ad's
/// slanted lettering is a picture.
bool Roams(const std::string& path) {
    return HoldsAny(path, {"Game/Points", "Tank/Crab", "/Poster/"});
}

std::vector<std::string> TableRows() {
    // Read from disk at every call. A table that cannot be opened gives no rows, and then almost
    // every label would count as untranslated.
    std::ifstream table(Desktop::DefaultSettings().contentFolder + "/localisation/Loc_Menu.tsv");
    std::vector<std::string> rows;
    for (std::string row; std::getline(table, row);) rows.push_back(row);
    return rows;
}

}  // namespace

Proofreader::Proofreader(int language) {
    for (const std::string& row : TableRows()) {
        const auto cells = Strings::Split(row, '\t');
        // `at` refuses a row that lacks this language's column, so the plain index below is within
        // range.
        wordings.insert(WithoutNumbers(cells.at(language)));
        unread.emplace(WithoutNumbers(cells[language]), cells[0]);
    }
}

std::vector<std::string> Proofreader::Read(const Json& state, Vec2 screen) {
    // The tighter side sets the scale: 1080 by 2400 pixels give the smaller of 2 and 2.5, so the
    // screen is 540 by 1200 units.
    pixelsPerUnit = std::min(screen.x / 540, screen.y / 960);
    safeArea = {{}, screen / pixelsPerUnit};
    // 2400 is more than 1.8 times 1080, so that screen counts as tall. Its safe area starts at 36
    // and is 1200 - 56 = 1144 units high.
    if (screen.y > 1.8f * screen.x) {
        safeArea.y = kTallTopMargin;
        safeArea.height -= kTallTopMargin + kTallBottomMargin;
    }

    for (const Json& label : state["texts"]) CheckLabel(label);
    for (const Json& button : state["buttons"]) CheckControl(button);
    CheckOverlaps(state);
    // Hands over the list and leaves it empty for the next read.
    return std::exchange(faults, {});
}

bool Proofreader::IsFilledInPhrase(const std::string& text) {
    const std::string wording = WithoutNumbers(text);
    // A text without digits is its own pattern, so no number was filled in.
    if (wording == text) return false;
    return std::ranges::any_of(TableRows(), [&](const std::string& row) {
        return std::ranges::any_of(Strings::Split(row, '\t'), [&](std::string_view cell) {
            // Cells of every language are tried, and only those with a "#" count: "Level 12" is
            // found through "Level #".
            return cell.find('#') != cell.npos && WithoutNumbers(cell) == wording;
        });
    });
}

std::set<std::string> Proofreader::UnreadPhrases() const {
    std::set<std::string> phrases;
    for (const auto& [wording, english] : unread) phrases.insert(english);
    return phrases;
}

void Proofreader::CheckLabel(const Json& label) {
    const std::string path = label["path"];
    const std::string text = label["text"];
    const auto report = [&](std::string_view fault) { Report(fmt::format("'{}' {} ({})", text, fault, path)); };

    if (label["clipped"] == true) report("is clipped");
    if (label["missingGlyphs"] != 0) report("lacks a glyph");
    if (label["fontSize"] < kSmallestFont) report("is set at only " + label["fontSize"].dump());
    if (!Roams(path) && !Holds(safeArea, InUnits(label["lines"]))) report("reaches outside the safe area");
    CheckWording(path, text);
}

void Proofreader::CheckWording(const std::string& path, const std::string& text) {
    const std::string wording = WithoutNumbers(text);
    // Struck off before the exceptions below, so a phrase counts as read wherever it appears.
    unread.erase(wording);
    // Texts of nothing but numbers and signs, such as "12:30", need no translation. An empty text
    // passes as well.
    if (wordings.contains(wording) || wording.find_first_not_of("#+/:. ") == wording.npos) return;
    if (IsNeverTranslated(path)) return;
    Report(fmt::format("'{}' is not in the player's language ({})", text, path));
}

void Proofreader::CheckControl(const Json& button) {
    const std::string path = button["path"];
    const Rect rect = InUnits(button["rect"]);
    // The shorter side decides. With the rounding allowed for, 63 units pass and 62 are reported.
    if (std::min(rect.width, rect.height) < kSmallestControl - kRounding) {
        Report(fmt::format("{} is only {:.0f} by {:.0f}", path, rect.width, rect.height));
    }
    if (!Roams(path) && !Holds(safeArea, rect)) Report(path + " reaches outside the safe area");
}

// Compares labels with labels, labels with controls, and labels with what the tutorial draws;
// controls are not compared with each other. Items that roam are left out from the start.
void Proofreader::CheckOverlaps(const Json& state) {
    struct Placed {
        std::string path;
        std::string_view sheet;
        Rect rect;
    };
    // The last argument names the member that holds the rectangle: labels are measured by their
    // lines, controls by their whole area.
    const auto place = [&](const Json& list, const char* rect) {
        std::vector<Placed> placed;
        for (const Json& item : list) {
            const std::string path = item["path"];
            if (!Roams(path)) placed.push_back({path, SheetOf(path), InUnits(item[rect])});
        }
        return placed;
    };
    const auto check = [&](const Placed& a, const Placed& b) {
        if (a.sheet == b.sheet && Collide(a.rect, b.rect)) Report(a.path + " overlaps " + b.path);
    };

    const std::vector<Placed> labels = place(state["texts"], "lines");
    const std::vector<Placed> controls = place(state["buttons"], "rect");
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        // Stopping at the label itself visits each pair once and never compares a label with
        // itself.
        for (auto other = labels.begin(); other != label; ++other) check(*label, *other);

        // A card that is one big button keeps its name beside that button, under the same parent.
        const std::string parent = label->path.substr(0, label->path.rfind('/') + 1);
        for (const Placed& control : controls) {
            // The slash keeps "Card1" from claiming the label of "Card10". A control beside the
            // label, under the same parent, must also enclose it to be excused.
            const bool belongs = label->path.starts_with(control.path + "/") ||
                                 (control.path.starts_with(parent) && Holds(control.rect, label->rect));
            if (!belongs) check(*label, control);
        }
    }

    const Json& tutorial = state["tutorial"];
    if (tutorial.is_null()) return;
    // The focus is placed on the tutorial's own sheet, so `check` compares it only with the
    // tutorial's labels, which must not cover what they explain.
    if (!tutorial["focus"].is_null()) {
        for (const Placed& label : labels)
            check(label, {"what the tutorial points at", "/FTUE/", InUnits(tutorial["focus"])});
    }
    // The arrow is drawn over the screens below the tutorial, and under the popups above it.
    if (!tutorial["arrow"].is_null()) {
        const Rect square = InUnits(tutorial["arrow"]);
        // The empty margin comes off both sides, so a square of 100 units counts as an arrow of
        // 76.
        const Rect arrow = Rect::Around(square.Centre(), square.Size() - Vec2(2 * kArrowMargin, 2 * kArrowMargin));
        for (const Placed& label : labels) {
            // `Collide` is called directly, since `check` would skip labels on other sheets than
            // the tutorial's.
            if (Collide(label.rect, arrow)) Report(label.path + " is crossed by the tutorial's arrow");
        }
    }
}

void Proofreader::Report(std::string fault) {
    // `insert` copies the text and tells whether it is new, so it can be moved into the list
    // afterwards.
    if (reported.insert(fault).second) faults.push_back(std::move(fault));
}

Rect Proofreader::InUnits(const Json& rect) const {
    // Position and size scale alike: at 2 pixels per unit, [100, 40, 200, 80] becomes 100 by 40
    // units at 50, 20.
    return {Vec2(rect.at(0), rect.at(1)) / pixelsPerUnit, Vec2(rect.at(2), rect.at(3)) / pixelsPerUnit};
}
