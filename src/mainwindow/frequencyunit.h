#pragma once
// The unit of the frequency boxes: hertz or radians per second ("Rad/s").
#include <QString>
#include <optional>

#include "mainwindow/calverdonform_fwd.h"

namespace forms {
struct TextBox;
}

namespace mainwindow {

// Shows the three frequency boxes (Text34, Text2, RespF) in the unit the "Rad/s" box now
// holds, then recomputes unless busy. Each box keeps the exact hertz it stood for: it shows
// that value in the new unit and is read as that value until it is edited, so the design never
// moves by the rounding of a converted text, and a toggle back shows it as it was entered.
void Rad_Click(CalverdonForm& f);

// The factor between the unit the frequency boxes are written in and hertz (1 or 2 pi).
double FreqUnitFactorOf(const CalverdonForm& f);
// The frequency a box holds, in hertz: the number it was committed with while it still shows
// that text (a commit, a unit toggle or a design file noted it), else its number divided by
// the unit factor; nothing when the box cannot be read.
std::optional<double> FrequencyBoxHertz(const CalverdonForm& f, const forms::TextBox& box);

// Whether a box is written in the unit of the "Rad/s" box: Text34, Text2, RespF.
bool InFrequencyUnit(const CalverdonForm& f, const forms::TextBox& box);

// Shows a frequency of `hertz` in one of the three unit boxes (Text34, Text2, RespF) as a
// design file or a start-up sets it: in the unit shown, with the display digits. Like a box
// the unit toggle wrote, the box stands for that exact frequency until it is edited, and the
// next toggle shows the same frequency in the other unit, so a design read back is computed
// with the frequency it was saved with, not with the rounding of its text.
void ShowFrequencyBoxHertz(CalverdonForm& f, forms::TextBox& box, double hertz);

// The heading of the response readouts for a response frequency as the box shows it:
// "Response at 1.00k Hz." (or " Rad/s." while the boxes are in radians per second).
QString ResponseAtCaption(const CalverdonForm& f, float shown);

}  // namespace mainwindow
