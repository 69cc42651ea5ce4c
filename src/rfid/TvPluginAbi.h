#pragma once

#include <cstdint>

// The binary face of the reader plug-in "tvplugin", shared by the station and the simulated reader.
// The plug-in was built for the Windows calling convention in which the callee removes the arguments;
// only 32-bit Windows has it, everywhere else the platform's C convention is the only one.
#if defined(_WIN32) && !defined(_WIN64)
#define TVPLUGIN_CALL __stdcall
#else
#define TVPLUGIN_CALL
#endif

namespace tvplugin {

// The caller's buffer for gl_returnall, in bytes, the closing zero included.
constexpr int ReturnAllBufferSize = 1024;

// Texts are zero-terminated Windows-1252 strings; integers are 32-bit signed.
using InitReaderFunction = std::int32_t(TVPLUGIN_CALL*)(const char* text, std::int32_t, std::int32_t,
                                                        std::int32_t);
using SetParamFunction = std::int32_t(TVPLUGIN_CALL*)(const char* name, const char* value);
using WriteTagsFunction = std::int32_t(TVPLUGIN_CALL*)(const char* data, std::int32_t, std::int32_t);
using TagCountFunction = std::int32_t(TVPLUGIN_CALL*)();
using ReturnAllFunction = std::int32_t(TVPLUGIN_CALL*)(char* buffer);

} // namespace tvplugin
