#pragma once
/// Export macro of the platform stand-in library (the host's DLLs).
#if defined(_WIN32)
#if defined(TARV_PLATFORM_BUILD)
#define TARV_PLATFORM_API __declspec(dllexport)
#else
#define TARV_PLATFORM_API __declspec(dllimport)
#endif
#else
#define TARV_PLATFORM_API __attribute__((visibility("default")))
#endif
