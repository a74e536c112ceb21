#pragma once
// The capacitor and gain boxes of the stages: C1 and C2 of each two-pole stage, the capacitor
// of the first-order stage of an odd order, and each stage's gain.
//
// A typed C1 replaces the computed C1 of its stage and makes the synthesis recompute C2 (a
// typed C2 recomputes C1); a changed gain empties both capacitor boxes of its stage, since
// their values no longer fit it.
#include <QString>
#include <optional>

#include "mainwindow/calverdonform_fwd.h"

namespace mainwindow {

// Capacitors are taken from 1 pF to 1 uF; a value outside is clamped with a message.
inline constexpr double kMinCapacitor = 1e-12;
inline constexpr double kMaxCapacitor = 1e-6;

// The magnitude of a capacitor within the limits; zero stays zero (no capacitor).
double CapacitorInLimits(double farads);

// C1 of stage i: an empty box enters none; otherwise the magnitude, clamped and rewritten.
// A new value marks the box edited and drops an entered C2 of the stage. Recomputes unless
// busy; text that cannot be read is answered, empties the box and recomputes nothing.
void C1Entry_Validate(CalverdonForm& f, int i, bool& cancel);
// C2 of stage i, the same with C1 and C2 exchanged.
void C2Entry_Validate(CalverdonForm& f, int i, bool& cancel);
// Capacitor of the first-order stage, kept per half; text that cannot be read empties the
// box without a message.
void C1RealEntry_Validate(CalverdonForm& f, bool& cancel);

// Gain of stage i in V/V: a plain number, 0.1 .. 1000 (at least 1 for Sallen-Key stages),
// never above the stage Q in a band-pass design. An empty box changes nothing. A gain that
// differs from the one the box held when it got the focus empties the stage's capacitors.
void GainTB_Validate(CalverdonForm& f, int i, bool& cancel);
// Records the gain the box holds as the baseline its next validation compares with.
// The gain a change of gain box i is measured from: the gain `text` stands for.
void GainTB_NoteReference(CalverdonForm& f, int i, const QString& text);
// The rules of the stage boxes alone: capacitors clamped, gains brought within their limits
// (and to the stage Q of a band-pass stage), the kept copies of the half written; nothing
// recomputed, no entered capacitor dropped. GainTB_Take gives the gain taken, nothing for an
// empty or unreadable box; C1RealEntry_Take is false for an unreadable one.
void C1Entry_Take(CalverdonForm& f, int i);
void C2Entry_Take(CalverdonForm& f, int i);
bool C1RealEntry_Take(CalverdonForm& f, int index);
std::optional<double> GainTB_Take(CalverdonForm& f, int i);

}  // namespace mainwindow
