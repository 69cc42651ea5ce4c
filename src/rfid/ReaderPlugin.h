#pragma once

#include "rfid/TvPluginAbi.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <optional>

namespace etiketpost::rfid {

// The reader/writer plug-in library "tvplugin", loaded by name and called through its five functions.
// Calls come from the user-interface thread only, one at a time; each blocks until the plug-in returns.
//
// Until load() has succeeded no call reaches a plug-in: the three status calls return NotLoadedStatus,
// gl_tagcount returns 0 (no reader, so no tag seen) and gl_returnall an empty text.
class ReaderPlugin {
public:
    // Returned instead of a plug-in status when no plug-in is loaded.
    static constexpr int NotLoadedStatus = -1;
    // Returned instead of a plug-in status when a text cannot cross as Windows-1252 (a character outside
    // that code page, or a zero character); the plug-in is not called, so nothing half-right is written.
    static constexpr int UntransferableTextStatus = -2;

    // libraryName as QLibrary takes it: "tvplugin" finds libtvplugin.so / tvplugin.dll.
    explicit ReaderPlugin(const QString& libraryName);

    // Loads the library and resolves the five functions; false with the reason when it cannot.
    // A bare name is looked for beside the program first, as Windows does for a DLL, then where the
    // system looks for libraries.
    bool load();
    bool isLoaded() const { return loaded_; }
    QString errorString() const { return error_; }
    // The library file that was loaded or tried last.
    QString fileName() const { return library_.fileName(); }

    int gl_initreader();                                        // 0: the reader is ready
    int gl_setparam(const QString& name, const QString& value); // 0: accepted
    int gl_writetags(const QString& data);                      // 0: written
    int gl_tagcount();                                          // tags now in the field
    QString gl_returnall();                                     // text about the tags in the field

private:
    struct Functions {
        tvplugin::InitReaderFunction initReader = nullptr;
        tvplugin::SetParamFunction setParam = nullptr;
        tvplugin::WriteTagsFunction writeTags = nullptr;
        tvplugin::TagCountFunction tagCount = nullptr;
        tvplugin::ReturnAllFunction returnAll = nullptr;
    };

    bool resolveAll();
    // The text as the plug-in takes it, or nothing when it cannot cross unchanged.
    static std::optional<QByteArray> toPluginText(const QString& text);

    QString libraryName_;
    QLibrary library_;
    Functions functions_; // set together, and only once all five are resolved
    bool loaded_ = false;
    QString error_;
};

} // namespace etiketpost::rfid
