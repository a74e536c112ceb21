#pragma once
// The centre frequency and stage spacing of a band-pass or notch design in its file. The
// stages are spread round the centre box's frequency by the spacing box's; the file keeps the
// centre as its design frequency (item 3, hertz whatever unit the boxes show) and the spacing
// in a line after the record (designrecord.h), so a design read back spreads a new stage
// count, centre or spacing round the centre it was saved with.
#include "designfiles/designrecord.h"
#include "mainwindow/calverdonform_fwd.h"

namespace designfiles {

using mainwindow::CalverdonForm;

// For a band-pass or notch design in the window: the centre the centre box stands for as the
// design frequency, and the spacing the stages are spread by. Other pass bands are left alone.
void RecordCentreAndSpacing(const CalverdonForm& f, DesignRecord& r);

// Sets the centre and spacing boxes of a band-pass or notch record, as the saved design had
// them, without running a handler or touching the stage boxes; call it before the stage
// count and stages are applied, so whatever spreads the stages spreads them round this centre.
//
// A file written before the spacing had its line holds no centre of its own (its item 3 may be
// the last low-pass cutoff of the window that saved it): the boxes are then taken from the
// stage frequencies it holds, read as the design reads them. The centre is the arithmetic
// middle of the lowest and highest of the first n stage frequencies (n the stage count, at
// most 5), and the spacing their distance over n - 1 ("0" for one stage): for stages spread
// by the program this gives back the centre and spacing they were spread with. A file with no
// readable stage frequency leaves both boxes as they are. Other pass bands are left alone.
void RestoreCentreAndSpacing(CalverdonForm& f, const DesignRecord& r);

}  // namespace designfiles
