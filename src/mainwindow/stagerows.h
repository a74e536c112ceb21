#pragma once
// The stage rows of the main window: stages A..E, each with its picture, its entry boxes and
// its readouts. Stage arrays hold one element per row (0..4 = stages A..E), and one more where
// a total is kept.
namespace mainwindow {

inline constexpr int kStageRows = 5;

}  // namespace mainwindow
