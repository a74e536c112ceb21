#include "designfiles/stagecentre.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/rounding.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/entryboxes.h"
#include "mainwindow/frequencyboxes.h"
#include "mainwindow/frequencyunit.h"
#include "mainwindow/listchoices.h"
#include "mainwindow/poleboxes.h"

namespace designfiles {

namespace {

bool bandPassOrNotch(const std::optional<engine::PassBand>& band) {
  return band && engine::IsBandPassOrNotch(*band);
}

// A number as the record holds it: single precision, 0 for what has none.
float recordable(double v) {
  const float s = engine::Sng(v);
  return std::isfinite(s) ? s : 0.0f;
}

struct CentreAndSpacing {
  double centre = 0;   // hertz
  double spacing = 0;  // hertz
};

// The centre and spacing of the first n stages of a record, from their frequencies
// (stagecentre.h); nothing when none can be read.
std::optional<CentreAndSpacing> fromStages(const CalverdonForm& f, const DesignRecord& r) {
  const int n = std::clamp(r.poleCount, 1, mainwindow::kMaxStages);
  std::optional<double> lowest, highest;
  for (int i = 0; i < n; ++i) {
    const std::optional<float> fi = mainwindow::EngSingle(f, r.fn[static_cast<size_t>(i)]);
    if (!fi || !(*fi > 0) || !std::isfinite(*fi)) continue;
    lowest = std::min(lowest.value_or(*fi), double(*fi));
    highest = std::max(highest.value_or(*fi), double(*fi));
  }
  if (!lowest) return std::nullopt;
  CentreAndSpacing cs;
  cs.centre = (*lowest + *highest) / 2;
  cs.spacing = n > 1 ? (*highest - *lowest) / (n - 1) : 0.0;
  return cs;
}

// The spacing box's text for a spacing, as the box takes it typed: its magnitude within the
// frequency limits, "0" for none.
QString spacingText(const CalverdonForm& f, double spacing) {
  const double s = std::fabs(spacing);
  if (s == 0 || !std::isfinite(s)) return QStringLiteral("0");
  return mainwindow::FrequencyBoxText(f, s, 1.0);
}

}  // namespace

void RecordCentreAndSpacing(const CalverdonForm& f, DesignRecord& r) {
  if (!bandPassOrNotch(mainwindow::ChosenPassBand(f))) return;
  // The centre box may show radians per second; the file holds hertz. A box that cannot be
  // read records no centre (0), and the file is read back as one without a centre of its own.
  const std::optional<double> centre = mainwindow::FrequencyBoxHertz(f, f.Text34);
  r.cutoff = centre && *centre > 0 ? recordable(*centre) : 0.0f;
  // The spacing as the stages are spread by it: an empty or unreadable box is none.
  r.stageSpacing = recordable(mainwindow::BoxNumber(f, f.SpacF).value_or(0.0));
}

void RestoreCentreAndSpacing(CalverdonForm& f, const DesignRecord& r) {
  if (!bandPassOrNotch(mainwindow::PassBandOf(f.Passband.List(r.passbandIndex)))) return;
  std::optional<CentreAndSpacing> cs;
  if (r.stageSpacing && r.cutoff > 0)
    cs = CentreAndSpacing{r.cutoff, *r.stageSpacing};
  else
    cs = fromStages(f, r);
  if (!cs) return;
  const double centre = mainwindow::FrequencyBoxInLimits(cs->centre, 1.0);
  mainwindow::ShowFrequencyBoxHertz(f, f.Text34, centre);
  f.SpacF.Text = spacingText(f, cs->spacing);
}

}  // namespace designfiles
