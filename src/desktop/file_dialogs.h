// File dialogs that list a folder without opening its files, and leave the database's alone.
#pragma once

namespace tq::desktop {

/// From now on, every file dialog that the running QApplication shows, the one inside Qt's print
/// dialog included, is Qt's own and tells a file's type and icon from its name alone. None of them
/// deletes, renames or writes over the open database or the files beside it, which it shows
/// greyed, nor renames or deletes a folder that holds them, which it still enters.
///
/// Qt opens and reads a file whose name does not tell its type, and a desktop's own dialog reads
/// files for their types and thumbnails. On Linux closing such a descriptor drops every lock that
/// the process holds on the file, so a dialog on the database's folder would take SQLite's locks
/// on the database and its -shm away from under the open connections.
void listFilesByName();

}  // namespace tq::desktop
