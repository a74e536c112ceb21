#include "graph/printing.h"

#include <array>
#include <set>
#include <vector>

#include "mainwindow/calverdonform.h"
#include "mainwindow/mainwindowlayout.h"

namespace graph {

namespace {

// The frames that take the window's background while it is printed.
std::array<forms::Frame*, 10> whitenedFrames(CalverdonForm& f) {
  return {&f.Frame1, &f.Frame2,  &f.Frame3,          &f.Frame4, &f.Frame5,
          &f.Frame6, &f.Frame7, &f.LPFrame, &f.FilterTypeFrame, &f.HPFrame};
}

void setBackground(CalverdonForm& f, forms::VbColor color) {
  f.BackColor = color;
  for (forms::Frame* frame : whitenedFrames(f)) frame->BackColor = color;
}

// The frames, captions, option buttons and check boxes drawn in the window's own colour: while
// the window prints white they are white too, not grey boxes on the page, unless they sit in
// a container of another colour. Each keeps its colour to be given back.
class WindowColoured {
 public:
  // Call on the whitened window, with the colour it had.
  WindowColoured(CalverdonForm& f, forms::VbColor windowColor) {
    std::set<const forms::Control*> drawnInWindowColor;
    for (forms::Control* c : f.controls()) {
      const bool kind = c->kind == forms::ControlKind::Frame ||
                        c->kind == forms::ControlKind::Label ||
                        c->kind == forms::ControlKind::OptionButton ||
                        c->kind == forms::ControlKind::CheckBox;
      if (kind && c->BackColor == windowColor) drawnInWindowColor.insert(c);
    }
    // A container on the page is white, or drawn in the window's colour and whitened here.
    const auto onWhite = [&](const forms::Control& c) {
      for (const forms::Control* in = c.Container; in; in = in->Container)
        if (in->BackColor != forms::kWhite && !drawnInWindowColor.count(in)) return false;
      return true;
    };
    for (forms::Control* c : f.controls())
      if (drawnInWindowColor.count(c) && onWhite(*c)) controls_.push_back(c);
  }
  void paint(forms::VbColor color) {
    for (forms::Control* c : controls_) c->BackColor = color;
  }

 private:
  std::vector<forms::Control*> controls_;
};

}  // namespace

void Print_Click(CalverdonForm& f) {
  platform::PrintService* printer = f.svc.printer;
  if (!printer) return;
  const forms::VbColor savedBackColor = f.BackColor;
  // The height is given back as it was: a window showing its values table keeps showing it.
  const int savedHeight = f.Height;
  setBackground(f, forms::kWhite);
  WindowColoured windowColoured(f, savedBackColor);
  windowColoured.paint(forms::kWhite);
  auto restore = [&] {
    setBackground(f, savedBackColor);
    windowColoured.paint(savedBackColor);
    f.Height = savedHeight;
    f.Graph.Visible = true;
  };

  f.Height = mainwindow::kWindowHeightWithTable;
  f.requestSync();
  const std::optional<int> copies = printer->askCopies();
  if (!copies) {
    printer->endDocument();
    restore();
    return;
  }
  f.RecomputeUnlessBusy();
  f.Graph.Visible = true;
  for (int k = 1; k <= *copies; ++k) {
    if (!printer->printWindowImage(f)) {
      printer->endDocument();
      restore();
      return;
    }
  }
  printer->endDocument();
  restore();
  f.RecomputeUnlessBusy();
}

}  // namespace graph
