#pragma once

#include <QLibrary>
#include <QString>

// The reader/writer plug-in library "tvplugin", loaded by name and called through its five functions.
// Calls come from the user-interface thread only, one at a time; each blocks until the plug-in returns.
class ReaderPlugin {
public:
    // libraryName as QLibrary takes it: "tvplugin" finds libtvplugin.so / tvplugin.dll.
    explicit ReaderPlugin(const QString& libraryName);

    // Loads the library and resolves the five functions; false with the reason when it cannot.
    bool load();
    bool isLoaded() const { return loaded_; }
    QString errorString() const { return error_; }

    int gl_initreader();                                          // 0: the reader is ready
    int gl_setparam(const QString& name, const QString& value);   // 0: accepted
    int gl_writetags(const QString& data);                        // 0: written
    int gl_tagcount();                                            // tags now in the field
    QString gl_returnall();                                       // text about the tags in the field

private:
    // resolved function pointers and the library handle
};
