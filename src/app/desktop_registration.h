// Tells the user's desktop about the program and its ".pxq" documents when no installed package does: the
// desktop entry, the document type and the icons, from the files under res/ embedded as resources.
#pragma once

#include <QString>

// The application id: the name of the desktop entry, the metainfo, the icons and the Wayland app id.
inline constexpr char kAppId[] = "example.pexa.kemo";

// Whether an installed package (a folder of XDG_DATA_DIRS) provides the document type and an entry for it.
bool IsDesktopRegistrationInstalled();

// Writes the user's registration unless an installed package provides it: the entry, the type and the
// icons when they are missing or out of date, then the desktop and MIME databases when they changed or
// are missing. Returns false when something could not be written, and says what in *error (when given);
// the start-up goes on regardless. Where an installed package provides it, a per-user registration that
// would shadow it goes instead (see RemoveStaleRegistration).
bool RegisterWithDesktop(QString* error = nullptr, QString* notice = nullptr);

// Removes the user's desktop entry, type and icons when this program wrote them or the entry runs a
// program that is gone: read before the system's, such an entry would keep starting an old build. Says
// what it removed in *notice. Returns false and says why when something could not be removed.
bool RemoveStaleRegistration(QString* notice, QString* error);

// Removes what RegisterWithDesktop wrote, and the caches it made when nothing else uses them.
// Returns false and says why when something could not be removed.
bool UnregisterFromDesktop(QString* error);
