// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace teeroll {

class MainWindow;

// The classic look the windows were drawn for: light grey, 3-D edges, 8.25 point sans-serif;
// and the limit of the style's cache of drawn frames.
void ApplyClassicLook(QApplication& app);
inline constexpr int kPixmapCacheKiB = 2048;

// Hands the memory start-up freed back to the system once the first dialog is painted.
void TrimAfterStartUp(QApplication& app);

// The name desktops know the program by: its desktop entry, icon and metainfo.
inline constexpr char kDesktopFileName[] = "org.example.teeroll";

// Makes the program's own directory the working directory (course, best-scores and sound
// files are found there by bare name) when it can be written; an installed copy works in
// the player's data folder instead and reads its own files from the installed data folder.
void SettleFolders();

// Settles the folders, shows the main window and runs the game's start-up, which opens
// the New Game dialog over it. Returns when that dialog has closed.
void StartUp(MainWindow& window);

}  // namespace teeroll
