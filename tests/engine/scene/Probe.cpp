/*
 * Describes Probe to content and keeps the shared trace and reactions; the hooks go through Note,
 * which writes the entry and then runs its reaction.
 */
#include "engine/scene/Probe.h"

#include "engine/reflect/TypeInfo.h"

void Probe::Describe(TypeInfo<Probe>& type) {
    type.Field("number", &Probe::number);
    type.Field("object", &Probe::object);
    type.Field("others", &Probe::others);
    type.Field("wired", &Probe::wired);
    type.Field("notesFrames", &Probe::notesFrames);
    type.Method("Note", &Probe::Note);
    type.Method("Note", [](Probe& self, int number) { self.Note("#" + std::to_string(number)); });
    type.Method("Ping", &Probe::Ping);
    type.Method("Hide", [](Probe&, SceneObject& object) { object.SetActive(false); });
}

void Probe::Prepare() {
    Types::Add<Probe>();
    trace.clear();
    reactions.clear();
}

std::string Probe::TakeTrace() {
    return std::exchange(trace, {});
}

// The entry is written first, so what a reaction causes is noted after it. The reaction leaves the
// map before it runs and may therefore set another under its own key.
void Probe::Note(const std::string& what) {
    const std::string entry = Owner().Name() + "." + what;
    trace += (trace.empty() ? "" : " ") + entry;

    // A reaction runs once.
    if (const auto reaction = reactions.extract(entry)) reaction.mapped()(*this);
}

void Probe::OnFrame() {
    if (notesFrames) Note("frame");
}
