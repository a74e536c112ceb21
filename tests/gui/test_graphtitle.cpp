// The graph title in the real window: every title the window builds stands in full above the
// plot and its axis labels, at every scale, as the label paints it.
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "graph/title.h"
#include "gui/fonts_p.h"
#include "guitest.h"
#include "shownmainwindow.h"

namespace {

// Chooses an entry of a list as the user does: the list's own handler runs.
void choose(mainwindow::CalverdonForm& f, forms::ComboBox& list, const QString& entry) {
  const int index = static_cast<int>(list.items().indexOf(entry));
  ASSERT_GE(index, 0) << entry.toStdString();
  list.setFromUser(index, entry);
  f.raise(list, forms::Event::Click);
}

struct Design {
  const char* band;
  const char* topology;
  const char* response;
  const char* poles;
};

// The titles of a table of designs: every topology, response and half, the longest first.
QStringList titlesOf(ShownMainWindow& s) {
  static const Design designs[] = {
      {"Low-Pass", "MFB Fully Differential", "Gaussian 12dB", "5"},
      {"Low-Pass", "MFB Fully Differential", "Custom Fn&Q", "5"},
      {"High-Pass", "MFB Fully Differential", "Linear Phase, 0.5", "10"},
      {"High-Pass", "MFB Fully Differential", "Chebychev", "10"},
      {"Low-Pass", "Sallen -Key", "Bessel", "2"},
      {"High-Pass", "MFB Single-Ended", "Butterworth", "9"},
      {"Low-Pass", "MFB Single-Ended", "Linear Phase, 0.05", "7"},
      {"Wide Band-Pass", "MFB Fully Differential", "Custom Fn&Q", "8"},
      {"Band-Reject", "MFB Fully Differential", "Gaussian 12dB", "10"},
  };
  mainwindow::CalverdonForm& f = s.f;
  QStringList titles;
  for (const Design& d : designs) {
    choose(f, f.Passband, d.band);
    choose(f, f.CircuitType, d.topology);
    choose(f, f.TypeFilter, d.response);
    f.Text18.Text = d.poles;
    f.Text1.Text = d.poles;
    f.SequenceUpdateScreen();
    titles << f.Label8.Caption;
    // The same design with the longest pieces the boxes give: a cutoff typed to many digits, a
    // ripple of seven digits, a large passband gain, radians per second.
    f.Text34.Text = f.Text2.Text = "123.4567k";
    f.RippleDb = 0.1234567f;
    f.DCgain[5].Caption = "12345.678";
    f.FreqUnitFactor = 2 * 3.14159265358979;
    titles << graph::GraphTitle(f);
    f.FreqUnitFactor = 1;
  }
  return titles;
}

TEST(GraphTitle, EveryTitleStandsInFullAboveThePlotAndItsAxisLabelsAtEveryScale) {
  ShownMainWindow s;
  const QStringList titles = titlesOf(s);
  ASSERT_TRUE(titles.first().contains("Fully-Differential,5-Pole Low-Pass")) << titles.first().toStdString();
  gui::FormView& view = s.window->view();
  auto* label = qobject_cast<QLabel*>(s.widget(s.f.Label8));
  ASSERT_NE(label, nullptr);
  s.f.Label8.Visible = true;

  for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
    s.window->resize(s.window->sizeForScale(scale));
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(view.scaleFactor(), scale);
    const auto rectOf = [&](const forms::Control& c) {
      QWidget* w = s.widget(c);
      return QRect(w->mapTo(&view, QPoint(0, 0)), w->size());
    };
    const QRect plot = rectOf(s.f.Graph);
    const QRect labels[] = {rectOf(s.f.Ampl[0]), rectOf(s.f.GroupDelay[0])};
    for (const QString& title : titles) {
      s.f.Label8.Caption = title;
      view.sync();
      // The text as the label paints it: its font, wrapped in its rectangle.
      const QRect box = rectOf(s.f.Label8);
      const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
      const QRect text =
          QFontMetrics(label->font())
              .boundingRect(label->contentsRect(), flags, label->text())
              .translated(box.topLeft());
      const std::string at = std::to_string(scale) + " " + title.toStdString();
      EXPECT_TRUE(box.contains(text)) << at;
      EXPECT_TRUE(view.rect().contains(text)) << at;
      EXPECT_FALSE(text.intersects(plot)) << at;
      for (const QRect& axisLabel : labels) EXPECT_FALSE(text.intersects(axisLabel)) << at;
      // Shrunk no further than needed: never below two thirds of the designed size.
      const QFont designed = gui::detail::makeFont(s.f.Label8.font, scale);
      EXPECT_GE(label->font().pixelSize() * 3, designed.pixelSize() * 2) << at;
    }
  }
  // A title of the usual length keeps the designed size at 100 %.
  s.window->resize(s.window->sizeForScale(1));
  QApplication::processEvents();
  s.f.Label8.Caption = " MFB,3-Pole Low-Pass Butterworth: 1.00kHz Cutoff, Passband Gain of 1.0";
  view.sync();
  EXPECT_EQ(label->font().pixelSize(), gui::detail::makeFont(s.f.Label8.font, 1).pixelSize());
}

}  // namespace
