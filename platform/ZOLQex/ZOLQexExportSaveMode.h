#pragma once
/// Save modes of the STL exporter.

/// How an STL file is written.
enum ZOLQexExportSaveModeType : int {
  ZOLQexExportSaveMode_Unknown = 0,
  ZOLQexExportSaveMode_Text = 1,
  ZOLQexExportSaveMode_BinaryLE = 2
};
