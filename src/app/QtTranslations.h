#pragma once
// Qt's own texts (context menus, file and print dialogs) in Russian, like every
// other text of the program, whatever the system's language.

namespace travo {

// Installs Qt's Russian translation into the application; false when its file is
// missing (Qt's English texts remain).
bool InstallQtTranslations();

} // namespace travo
