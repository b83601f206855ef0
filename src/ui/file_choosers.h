#pragma once

namespace korvel {

/// Makes every file chooser that the application shows, its own and those of Qt's dialogs, Qt's chooser in
/// place of the desktop's, and writes its details in Chinese whatever the system's language.
void make_file_choosers_chinese();

} // namespace korvel
