#pragma once
// Everything a simulator run reads, as one text: the simulator chosen, the netlist files the
// window wrote for it and the contents of every file those netlists include. Two runs of one
// engine on the same text give the same results, so a run whose text is that of the last
// run need not be made again. An included file is read as the model library is
// (platform/datafiles.h): one that is no regular file of a sane size is not read, and is named
// so that no simulator is given it (a named pipe would hold the simulator for ever, a device
// such as /dev/zero would feed it without end).
//
// The moment of writing that every netlist file notes in its "*** Time" comment line is left
// out: no simulator reads it, and it changes from minute to minute.
#include <QString>
#include <vector>

#include "platform/datafiles.h"
#include "spice/netlist.h"

namespace spice {

// The size limit of a file a netlist includes (that of the model library).
inline constexpr qint64 kIncludeLimit = platform::kLibraryLimit;

struct RunInputs {
  QString Text;  // everything the run reads
  // The first included file that is no regular file of at most kIncludeLimit bytes, and what
  // it is; empty when there is none.
  QString Refused;
  platform::FileState RefusedState = platform::FileState::Regular;
};

// simulator: the simulator choice; written: the layout's files as written in `folder`.
RunInputs ReadRunInputs(int simulator, const std::vector<NetlistFile>& written,
                        const QString& folder);

// The message of a run not made because a file its netlist includes is refused, naming it.
QString IncludeRefused(const QString& path, platform::FileState state);

}  // namespace spice
