#include "spice/runinputs.h"

#include <QRegularExpression>
#include <QStringList>

namespace spice {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The netlist text without its "*** Time" comment line.
QString withoutTimeLine(const QString& text) {
  QStringList lines = text.split(kCrLf);
  lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("*** Time ")); });
  return lines.join(kCrLf);
}

// The files a netlist includes: the path of every ".INCLUDE" and ".LIB" card, quoted or not.
QStringList includedPaths(const QString& text) {
  static const QRegularExpression card(
      QStringLiteral("^\\s*\\.(?:include|lib)\\s+(?:\"([^\"]*)\"|(\\S+))"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  QStringList paths;
  for (const QRegularExpressionMatch& m : card.globalMatch(text))
    paths << (m.capturedLength(1) > 0 ? m.captured(1) : m.captured(2));
  return paths;
}

}  // namespace

RunInputs ReadRunInputs(int simulator, const std::vector<NetlistFile>& written,
                        const QString& folder) {
  RunInputs out;
  out.Text = QStringLiteral("simulator %1\n").arg(simulator);
  QStringList writtenPaths, included;
  for (const NetlistFile& file : written) {
    writtenPaths << folder + QLatin1Char('/') + file.Name;
    out.Text += QStringLiteral("file %1\n").arg(file.Name) + withoutTimeLine(file.Text) +
                QLatin1Char('\n');
    included << includedPaths(file.Text);
  }
  included.removeDuplicates();
  for (const QString& path : included) {
    if (writtenPaths.contains(path)) continue;
    // An included file as the simulator finds it: its contents, or what keeps them from
    // being read (a missing file fails the simulator's own run).
    const platform::DataFile file = platform::ReadDataFile(path, kIncludeLimit);
    if (platform::IsRefused(file.state) && out.Refused.isEmpty()) {
      out.Refused = path;
      out.RefusedState = file.state;
    }
    out.Text += QStringLiteral("include %1\n").arg(path) +
                (file.state == platform::FileState::Regular ? QString::fromLatin1(file.bytes)
                                                            : QStringLiteral("(not read)")) +
                QLatin1Char('\n');
  }
  return out;
}

QString IncludeRefused(const QString& path, platform::FileState state) {
  return QStringLiteral("The simulation was not run. ") +
         platform::RefusedFileMessage(path, state, kIncludeLimit);
}

}  // namespace spice
