// Band-pass and notch designs simulated on every change, with ngspice inside the process and
// as a program: the plotted response, its readouts and measured Q, the netlists the window
// writes, and every way a simulation can fail.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cmath>
#include <complex>

#include "designview/simulationrun.h"
#include "engine/rounding.h"
#include "engine/sectionresponse.h"
#include "graph/traces.h"
#include "simulation_fixture.h"
#include "spice/netlist.h"
#include "spice/netlistexport.h"
#include "spice/rawfile.h"
#include "support/readouts.h"
#include "support/spicesim.h"
#include "mainwindow/opampsupply.h"

namespace {

using Complex = std::complex<double>;

// Each row gets the same centre and Q, with gain text "1". For example, bandPass(3, "1k", "5")
// gives three rows of {"1k", "5", "1"}.
BPNotchDesign bandPass(int stages, const QString& centre, const QString& q) {
  BPNotchDesign d;
  d.stages = QString::number(stages);
  d.centre = centre;
  d.q = q;
  for (int i = 0; i < stages; ++i) d.rows.push_back({centre, q, QStringLiteral("1")});
  return d;
}

// The notch keeps bandPass's rows and stage text, changes the band to "Notch", and clears every
// row's gain text, so each row carries only its centre and Q.
BPNotchDesign notch(int stages, const QString& centre, const QString& q) {
  BPNotchDesign d = bandPass(stages, centre, q);
  d.band = QStringLiteral("Notch");
  for (BPNotchRow& r : d.rows) r.gain.clear();
  return d;
}

// The output column's response as the window holds it after the run.
std::vector<Complex> plotted(const mainwindow::CalverdonForm& f) {
  // Column SimColumn of each SimReal/SimImag row is the output vector, and the real and imaginary
  // parts come from the same row and column. Index k here matches index k of frequencies().
  std::vector<Complex> h;
  for (size_t k = 0; k < f.SimReal.size(); ++k)
    h.emplace_back(f.SimReal[k][size_t(f.SimColumn)], f.SimImag[k][size_t(f.SimColumn)]);
  return h;
}
std::vector<double> frequencies(const mainwindow::CalverdonForm& f) {
  // Column 0 of each SimReal row is read as the point's frequency, in the same point order as
  // plotted().
  std::vector<double> fr;
  for (const auto& point : f.SimReal) fr.push_back(point[0]);
  return fr;
}

// The -3 dB bandwidth of a peak (or of a dip, below the level `passDb`), interpolated on
// log frequency and dB between the simulated points.
double qOf(const std::vector<double>& fr, const std::vector<Complex>& h, bool dip) {
  std::vector<double> db;
  for (const Complex& c : h) db.push_back(20 * std::log10(std::abs(c)));
  // The strict comparison keeps the first of equal extremes, so c lands on the earliest highest
  // peak or, for a dip, the earliest lowest point.
  size_t c = 0;
  for (size_t k = 1; k < db.size(); ++k)
    if (dip ? db[k] < db[c] : db[k] > db[c]) c = k;
  // For a peak, the crossing level is 3 dB below the peak. For a dip, it is 3 dB below the gain at
  // point 2, which stands as the pass band beside the notch.
  const double level = dip ? db[2] - 3 : db[c] - 3;
  // The walk goes from c in the direction of step while the next point is still on the inner side
  // of the level. It then interpolates between the last inner point k and the first outer point o.
  auto cross = [&](int step) {
    size_t k = c;
    while (k + step < db.size() && (dip ? db[k + step] <= level : db[k + step] >= level)) k += step;
    const size_t o = k + step;
    // t is the fraction of the dB step that reaches the level. For example, db[k] = -2 and db[o] =
    // -4 with a level of -3 give t = 0.5, so the crossing is the geometric mean of fr[k] and
    // fr[o].
    const double t = (level - db[k]) / (db[o] - db[k]);
    return std::pow(10.0, std::log10(fr[k]) + t * (std::log10(fr[o]) - std::log10(fr[k])));
  };
  // Q is the centre frequency over the -3 dB width. For example, a peak at 1000 Hz crossing at 900
  // Hz and 1100 Hz gives 1000 / 200 = 5.
  return fr[c] / (cross(1) - cross(-1));
}

// Ten runs: one to five stages, each at a 1k and a 10k centre, all with stage Q 5.
TEST(Simulation, BandPassPeaksAtItsCentreWithTheQOfItsSimulatedPoints) {
  for (const int stages : {1, 2, 3, 4, 5})
    for (const QString& centre : {QStringLiteral("1k"), QStringLiteral("10k")}) {
      SCOPED_TRACE(QStringLiteral("%1 stages at %2").arg(stages).arg(centre).toStdString());
      SimulationFixture s;
      RunBPNotchDesign(s, bandPass(stages, centre, QStringLiteral("5")));
      const mainwindow::CalverdonForm& f = s.f;
      EXPECT_TRUE(s.fake.messages.shown.empty()) << s.fake.messages.texts().join("\n").toStdString();
      ASSERT_TRUE(f.SimResultsReady);
      ASSERT_TRUE(f.SimPlotValid);
      // One segment for every step of the simulated gain that reaches above the bottom of
      // the axis, once: a second drawing of the same run adds none.
      const graph::GainScale axis = graph::GainScaleFromLabels(f);
      // Segment k joins PlotGain[k-1] and PlotGain[k]. It counts when its higher end lies above
      // the axis bottom, which is the count of gain-coloured segments the drawing must hold.
      int above = 0;
      for (int k = 1; k <= f.PlotPoints; ++k)
        above += std::max(f.PlotGain[size_t(k - 1)], f.PlotGain[size_t(k)]) > axis.bottomDb;
      EXPECT_GT(above, 30) << "the gain above the bottom of the axis";
      EXPECT_EQ(s.segments(f.GainTraceColor), above);

      const double fc = engine::EngValue(centre, '.').value();
      // Peak index k in PlotGain is compared against SweepFreq[k + 1], and must sit within 0.5 %
      // of the centre.
      int peak = 0;
      for (int k = 1; k <= f.PlotPoints; ++k)
        if (f.PlotGain[size_t(k)] > f.PlotGain[size_t(peak)]) peak = k;
      EXPECT_NEAR(f.SweepFreq[size_t(peak + 1)] / fc, 1.0, 0.005);

      // The Q measured from the simulated points must agree with the Qtotal readout to within 2 %.
      const double q = qOf(frequencies(f), plotted(f), false);
      const double shown = engine::EngValue(f.Qtotal.Text, '.').value_or(0);
      EXPECT_NEAR(shown / q, 1.0, 0.02) << "shown " << shown << ", from the points " << q;
      // A cascade of equal stages of Q 5 narrows by sqrt(2^(1/n) - 1); five stages span only
      // three or four of the 100 points per decade between their -3 dB points.
      EXPECT_NEAR(q, 5 / std::sqrt(std::pow(2.0, 1.0 / stages) - 1), 0.05 * q);
    }
}

// Notches at 1k with Q 2, for one, two and five stages.
TEST(Simulation, NotchDipsAtItsCentre) {
  for (const int stages : {1, 2, 5}) {
    SCOPED_TRACE(stages);
    SimulationFixture s;
    BPNotchDesign d = notch(stages, QStringLiteral("1k"), QStringLiteral("2"));
    RunBPNotchDesign(s, d);
    const mainwindow::CalverdonForm& f = s.f;
    EXPECT_TRUE(s.fake.messages.shown.empty()) << s.fake.messages.texts().join("\n").toStdString();
    ASSERT_TRUE(f.SimPlotValid);
    int dip = 0;
    for (int k = 1; k <= f.PlotPoints; ++k)
      if (f.PlotGain[size_t(k)] < f.PlotGain[size_t(dip)]) dip = k;
    // The dip must lie within 5 Hz of 1 kHz and be deeper than -40 dB. PlotGain[2] must be near 0
    // dB, the same pass-band point qOf uses as its reference for a dip.
    EXPECT_NEAR(f.SweepFreq[size_t(dip + 1)], 1000, 5);
    EXPECT_LT(f.PlotGain[size_t(dip)], -40);
    EXPECT_NEAR(f.PlotGain[2], 0, 0.5) << "the pass band left of the notch";
    const double shown = engine::EngValue(f.Qtotal.Text, '.').value_or(0);
    EXPECT_NEAR(shown / qOf(frequencies(f), plotted(f), true), 1.0, 0.02);
  }
}

}  // namespace

namespace {

// exitCode stays -1 when the program does not finish in time. raw stays default when no raw file
// could be read.
struct BatchRun {
  int exitCode = -1;
  QStringList errors;  // output lines that report an error
  spice::RawFile raw;
};

// Runs a netlist file the window wrote in the ngspice program, as an engineer would.
BatchRun runBatch(const QString& netlist, const QString& folder) {
  BatchRun b;
  const QString rawPath = folder + QStringLiteral("/check.raw");
  // An earlier run's raw file is removed, so it cannot be read as this run's result.
  QFile::remove(rawPath);
  QProcess p;
  // Merged channels let readAll collect both the standard output and the error output for the
  // error scan.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setWorkingDirectory(folder);
  // The arguments ask for a text raw file (filetype=ascii) at rawPath (-r) and a batch run (-b) of
  // the netlist.
  p.start(QStringLiteral(NGSPICE_PROGRAM),
          {"-D", "filetype=ascii", "-r", rawPath, "-b", netlist});
  // The wait is 120000 ms, that is two minutes.
  if (!p.waitForFinished(120000)) return b;  // a loaded machine may be slow
  b.exitCode = p.exitCode();
  for (const QString& l : QString::fromLocal8Bit(p.readAll()).split('\n'))
    if (l.trimmed().startsWith(QLatin1String("error"), Qt::CaseInsensitive)) b.errors << l;
  QFile raw(rawPath);
  // When the raw file cannot be opened, b.raw stays default, and the caller's check of First fails
  // with that raw's Error text.
  if (raw.open(QIODevice::ReadOnly)) b.raw = spice::ReadRawFile(raw.readAll());
  return b;
}

// The netlist text of a file the window wrote: inside its framing quotes.
QString fileText(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QString t = QString::fromLatin1(file.readAll());
  EXPECT_TRUE(t.startsWith('"') && t.endsWith(QStringLiteral("\"\r\n")));
  // The file must start with a quote and end with a quote plus CR LF. mid(1, size - 4) drops those
  // four characters; for example, "\"abc\"\r\n" of size 7 yields "abc".
  return t.mid(1, t.size() - 4);
}

struct EngineRun {
  QStringList names;
  std::vector<std::vector<Complex>> values;  // by vector, then point
};
EngineRun results(const spice::SpiceEngine& e) {
  const spice::SimResults& all = e.results();
  // The point-major Values are turned into one list per vector name. Entries past vectors() in a
  // point are dropped by the bound check.
  EngineRun r{all.Names, std::vector<std::vector<Complex>>(size_t(all.vectors()))};
  for (const auto& point : all.Values)
    for (size_t j = 0; j < point.size() && j < r.values.size(); ++j) r.values[j].push_back(point[j]);
  return r;
}

TEST(Simulation, EveryNetlistTheWindowWritesRunsWithoutAnError) {
  // Three layouts times four models times five stages gives 60 netlists, each run in the ngspice
  // program.
  const QStringList models = {"Ideal Op Amp", "KVR1202/30", "ZLN2060/5_", "MQ6100/30"};
  struct Layout {
    QString band, file;
    int simulator;
  };
  // Each layout pairs a simulator choice with the file name this test then runs after that choice.
  for (const Layout& l : {Layout{"Band-Pass", "bandpass.cir", 0}, Layout{"Band-Pass", "Model.cir", 1},
                          Layout{"Notch", "notch.cir", 2}})
    for (const QString& model : models)
      for (int stages = 1; stages <= 5; ++stages) {
        SCOPED_TRACE(QStringLiteral("%1, %2, %3 stages").arg(l.file, model).arg(stages).toStdString());
        SimulationFixture s;
        s.chooseSimulator(l.simulator);
        s.chooseModel(model);
        // The model chosen by chooseModel is applied through the click handler before the design
        // runs.
        mainwindow::OpAmpModel_Click(s.f);
        BPNotchDesign d = l.band == "Notch" ? notch(stages, "10k", "2") : bandPass(stages, "10k", "3");
        RunBPNotchDesign(s, d);
        EXPECT_TRUE(s.fake.messages.shown.empty()) << s.fake.messages.texts().join("\n").toStdString();
        EXPECT_TRUE(s.f.SimPlotValid);
        const BatchRun b = runBatch(s.userFile(l.file), s.userDir.path());
        EXPECT_EQ(b.exitCode, 0);
        EXPECT_TRUE(b.errors.isEmpty()) << b.errors.join("\n").toStdString();
        ASSERT_TRUE(b.raw.First) << b.raw.Error.toStdString();
        // The raw file's first plot must hold at least 300 points.
        EXPECT_GE(b.raw.First->Results.Values.size(), 300u);
      }
}

TEST(Simulation, BothEnginesGiveTheSameResponseForEveryLayout) {
  struct Layout {
    QString band, file;
    int simulator;
  };
  for (const Layout& l : {Layout{"Band-Pass", "bandpass.cir", 0}, Layout{"Band-Pass", "Model.cir", 1},
                          Layout{"Notch", "notch.cir", 2}}) {
    SCOPED_TRACE(l.file.toStdString());
    SimulationFixture s;
    s.chooseSimulator(l.simulator);
    RunBPNotchDesign(s, l.band == "Notch" ? notch(3, "1k", "2") : bandPass(3, "1k", "4"));
    const QString path = s.userFile(l.file);
    spice::SpiceEngine& inside = *s.f.SimulatorInProcess;
    // The in-process engine is given the written netlist text in the first field. The program
    // engine below gets the file path, an output file and the folder instead.
    inside.putNetlist({fileText(path), {}, {}, {}});
    const spice::SimulationStatus st = inside.run();
    ASSERT_TRUE(st.Ok) << st.Error.toStdString() << "\n" << inside.textOutput().toStdString();
    const EngineRun a = results(inside);
    spice::SpiceEngine& outside = s.program;
    outside.putNetlist({{}, path, s.userFile("XSoutput.out"), s.userDir.path()});
    ASSERT_TRUE(outside.run().Ok);
    const EngineRun b = results(outside);
    int compared = 0;
    // Vectors are matched by name, and a name missing from the program's results is skipped.
    for (qsizetype i = 0; i < a.names.size(); ++i) {
      const qsizetype j = b.names.indexOf(a.names[i]);
      if (j < 0) continue;
      ASSERT_EQ(a.values[size_t(i)].size(), b.values[size_t(j)].size());
      double scale = 0;
      for (const Complex& c : a.values[size_t(i)]) scale = std::max(scale, std::abs(c));
      for (size_t p = 0; p < a.values[size_t(i)].size(); ++p) {
        const Complex x = a.values[size_t(i)][p], y = b.values[size_t(j)][p];
        // Vector 0 is compared on its real part only; the others on their complex difference. The
        // tolerance is one part per million of that vector's largest magnitude.
        EXPECT_LE(std::abs(i == 0 ? x.real() - y.real() : std::abs(x - y)), 1e-6 * scale + 1e-300)
            << a.names[i].toStdString() << " at point " << p;
      }
      ++compared;
    }
    // At least four vectors must have been matched by name across the two runs.
    EXPECT_GE(compared, 4) << "the source, stage outputs and inner nodes of both runs";
    EXPECT_TRUE(a.names.contains(l.band == "Notch" ? "node390" : "node390"));
  }
}

// The readouts at the response frequency are the circuit's response there: the written
// netlist run again at exactly that frequency (a one-point sweep), for response frequencies
// between the simulated points and for one on a simulated point (1 kHz, a point whose own
// frequency may come out a rounding below the response frequency).
TEST(Simulation, ReadoutIsTheWrittenCircuitsResponseAtTheResponseFrequency) {
  struct Case {
    BPNotchDesign design;
    std::vector<const char*> at;
  };
  // Four stages at 1.23k with Q 1, E24 capacitors and no gain texts. The staggered design instead
  // moves its outer stages to 9.7k and 10.3k around a 10k middle stage.
  BPNotchDesign wide = bandPass(4, QStringLiteral("1.23k"), QStringLiteral("1"));
  wide.capacitors = QStringLiteral("E24");
  for (BPNotchRow& r : wide.rows) r.gain.clear();
  BPNotchDesign staggered = bandPass(3, QStringLiteral("10k"), QStringLiteral("2"));
  staggered.rows[0].fn = QStringLiteral("9.7k");
  staggered.rows[2].fn = QStringLiteral("10.3k");
  // Each design lists the response frequencies to check, between and on simulated points.
  const Case cases[] = {
      {wide, {"1k", "1.5k", "2.7k", "333"}},
      {staggered, {"9.5k", "10.1k", "12k"}},
      {notch(3, QStringLiteral("1k"), QStringLiteral("2")), {"1.2k", "700", "1.5k"}},
  };
  for (const Case& c : cases) {
    SimulationFixture s;
    mainwindow::CalverdonForm& f = s.f;
    RunBPNotchDesign(s, c.design);
    for (const char* at : c.at) {
      SCOPED_TRACE(QStringLiteral("%1, %2 stages, at %3")
                       .arg(c.design.band, c.design.stages, QLatin1String(at))
                       .toStdString());
      f.RespF.Text = QLatin1String(at);
      // A pass with the new RespF text recomputes the readouts and rewrites NetlistText.
      f.SequenceUpdateScreen();
      ASSERT_TRUE(f.SimPlotValid) << s.fake.messages.texts().join("\n").toStdString();
      const double hertz = engine::EngValue(QLatin1String(at), '.').value();

      QString netlist = f.NetlistText;
      // MultilineOption lets ^ match every line start, so any .AC line is replaced by a one-point
      // linear sweep at hertz. For example, at "1.5k" it becomes ".AC LIN 1 x x", with x as
      // spicetest::Num(1500) writes it.
      netlist.replace(QRegularExpression(QStringLiteral("^\\.AC [^\\r\\n]*"),
                                         QRegularExpression::MultilineOption),
                      QStringLiteral(".AC LIN 1 %1 %1").arg(spicetest::Num(hertz)));
      spice::SpiceEngine& inside = *f.SimulatorInProcess;
      inside.putNetlist({netlist, {}, {}, {}});
      const spice::SimulationStatus st = inside.run();
      ASSERT_TRUE(st.Ok) << st.Error.toStdString();
      const spice::SimResults& r = inside.results();
      // The output node is named from PoleCount * 100 + 90; for example, a PoleCount of 3 gives
      // node390.
      const std::optional<int> out = r.vectorIndex(QStringLiteral("node%1").arg(f.PoleCount * 100 + 90));
      ASSERT_TRUE(out.has_value());
      ASSERT_EQ(r.points(), 1);
      // The single point's frequency must equal hertz to one part in 10^9.
      ASSERT_NEAR(r.Values[0][0].real() / hertz, 1.0, 1e-9);
      const Complex h = r.Values[0][size_t(*out)];
      // Within 0.05 dB and 0.5 degrees, besides the captions' one decimal.
      EXPECT_NEAR(ReadoutNumber(f.GainF[5]), 20 * std::log10(std::abs(h)), 0.05 + 0.05)
          << f.GainF[5].Caption.toStdString();
      const double degrees = ReadoutNumber(f.PhaseF[5]);
      // remainder(..., 360) folds the phase difference into -180 to 180, so readouts a full turn
      // apart compare equal. For example, 179 and -181 degrees differ by 0.
      EXPECT_NEAR(std::remainder(degrees - std::arg(h) * 180 / engine::Pi, 360.0), 0, 0.5 + 0.05)
          << f.PhaseF[5].Caption.toStdString();
    }
  }
}

TEST(Simulation, LowPassNetlistOfTestSpiceGivesTheComputedResponse) {
  // The low-pass Sallen-Key netlist is checked at 3, 4 and 7 poles, with the frequency box set to
  // 1k.
  for (const int poles : {3, 4, 7}) {
    SCOPED_TRACE(poles);
    SimulationFixture s;
    mainwindow::CalverdonForm& f = s.f;
    f.Text18.Text = QString::number(poles);
    f.Text34.Text = "1k";
    SelectEntry(f.CircuitType, "Sallen -Key");
    s.showPassBandWithoutHandler("Low-Pass");
    f.SequenceUpdateScreen();
    designview::RunSpice_Click(f);
    EXPECT_TRUE(s.fake.messages.shown.empty()) << s.fake.messages.texts().join("\n").toStdString();
    // "Test Spice" writes a model library beside 10pSK.cir, and the netlist needs it to run.
    ASSERT_TRUE(QFile::exists(s.userFile("10pSKModels.lib")));
    const BatchRun b = runBatch(s.userFile("10pSK.cir"), s.userDir.path());
    EXPECT_EQ(b.exitCode, 0);
    EXPECT_TRUE(b.errors.isEmpty()) << b.errors.join("\n").toStdString();
    ASSERT_TRUE(b.raw.First) << b.raw.Error.toStdString();
    const spice::RawPlot& ac = *b.raw.First;
    // The output node comes from (poles / 2 + 1) * 100 + 90. For example, 7 poles give v(node490),
    // 4 give v(node390) and 3 give v(node290).
    const QString out = QStringLiteral("v(node%1)").arg((poles / 2 + 1) * 100 + 90);
    qsizetype column = -1;
    for (qsizetype v = 0; v < ac.Variables.size(); ++v)
      if (spice::RawVariableName(ac.Variables[v]) == out) column = v;
    ASSERT_GE(column, 0) << out.toStdString();
    const auto& values = ac.Results.Values;
    for (size_t p = 0; p < values.size(); p += values.size() / 10) {
      const double fr = values[p][0].real();
      double computed = 0;
      // The expected gain at fr is the sum over sections of each section's gain in dB, plus 20
      // log10 of that section's actual stage gain.
      for (int k = 1; k <= f.SectionCount; ++k)
        computed += engine::Response(f.PoleB0[k], f.PoleB1[k], float(fr)).GainDb +
                    20 * std::log10(double(f.StageGainActual[k]));
      EXPECT_NEAR(20 * std::log10(std::abs(values[p][size_t(column)])), computed, 0.05)
          << "at " << fr << " Hz";
    }
  }
}

}  // namespace

namespace {

TEST(Simulation, TestSpiceUseSpiceAndTheTraceSwitches) {
  SimulationFixture s;
  mainwindow::CalverdonForm& f = s.f;

  // A high-pass design has no netlist: "Test Spice" writes nothing and says nothing.
  f.Text1.Text = "4";
  f.Text2.Text = "1k";
  s.showPassBandWithoutHandler("High-Pass");
  f.SequenceUpdateScreen();
  f.raise(f.RunSpice, forms::Event::Click);
  // The empty folder shows that the high-pass click wrote no file.
  EXPECT_TRUE(QDir(s.userDir.path()).isEmpty());
  EXPECT_TRUE(s.fake.messages.shown.empty());

  // A low-pass design of multiple-feedback stages has no netlist: every click says so, once.
  s.showPassBandWithoutHandler("Low-Pass");
  f.Text18.Text = "4";
  // For each multiple-feedback topology, each of two clicks shows the Sallen-Key message exactly
  // once, and no file is written.
  for (const char* topology : {"MFB Single-Ended", "MFB Fully Differential"}) {
    SelectEntry(f.CircuitType, topology);
    f.SequenceUpdateScreen();
    for (int click = 1; click <= 2; ++click) {
      s.fake.messages.shown.clear();
      f.raise(f.RunSpice, forms::Event::Click);
      EXPECT_EQ(s.fake.messages.texts(), QStringList{spice::LowPassNeedsSallenKey()}) << topology;
    }
    EXPECT_TRUE(QDir(s.userDir.path()).isEmpty()) << topology;
  }
  s.fake.messages.shown.clear();

  // The low-pass layout for Sallen-Key stages, from one to ten poles, runs without an error.
  SelectEntry(f.CircuitType, "Sallen -Key");
  s.showPassBandWithoutHandler("Low-Pass");
  // Every pole count from 1 to 10 writes 10pSK.cir, and ngspice runs it with exit code 0.
  for (int poles = 1; poles <= 10; ++poles) {
    SCOPED_TRACE(poles);
    f.Text18.Text = QString::number(poles);
    f.SequenceUpdateScreen();
    f.raise(f.RunSpice, forms::Event::Click);
    const BatchRun b = runBatch(s.userFile("10pSK.cir"), s.userDir.path());
    EXPECT_EQ(b.exitCode, 0);
    EXPECT_TRUE(b.errors.isEmpty()) << b.errors.join("\n").toStdString();
  }

  // With no trace shown nothing is written, run or read back.
  RunBPNotchDesign(s, bandPass(2, "1k", "2"));
  ASSERT_TRUE(f.SimPlotValid);
  // Model.cir is removed first, so its absence after the pass shows the pass wrote nothing.
  QFile::remove(s.userFile("Model.cir"));
  f.ShowGainTrace.Checked = f.ShowPhaseTrace.Checked = f.ShowGDTrace.Checked = false;
  f.SequenceUpdateScreen();
  EXPECT_FALSE(QFile::exists(s.userFile("Model.cir")));
  EXPECT_FALSE(f.SimResultsReady);

  // "Use Spice" turns its check mark over and recomputes once.
  const int before = s.sequences;
  const bool checked = f.UseSpice.Checked;
  f.raise(f.UseSpice, forms::Event::Click);
  EXPECT_NE(f.UseSpice.Checked, checked);
  EXPECT_EQ(s.sequences, before + 1);
  EXPECT_TRUE(s.fake.messages.shown.empty()) << s.fake.messages.texts().join("\n").toStdString();
}

}  // namespace

namespace {

TEST(Simulation, OnlyTheSimulatedDesignsShowTheSimulationModel) {
  SimulationFixture s;
  // Notch appears twice, so the model info is also checked on coming back to a simulated band
  // after unsimulated ones.
  for (const auto& [band, shown] : std::initializer_list<std::pair<const char*, bool>>{
           {"Low-Pass", false}, {"Band-Pass", true}, {"Wide Band-Pass", false}, {"Notch", true},
           {"High-Pass", false}, {"Notch", true}, {"Band-Reject", false}}) {
    SCOPED_TRACE(band);
    s.showPassBandWithoutHandler(band);
    s.f.SequenceUpdateScreen();
    EXPECT_EQ(s.f.XSpiceModelInfo.Visible, shown);
  }
}

}  // namespace
