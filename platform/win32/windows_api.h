// The Windows API for the Windows backend, included before anything else: <windows.h> with
// the macros that would rename the platform layer's own functions taken away. The backend
// calls the wide (W) functions by their full names.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef CreateFont
#undef CreateWindow
#undef DispatchMessage
#undef DrawText
#undef FindResource
#undef GetMessage
#undef PeekMessage
#undef PostMessage
