#pragma once

/// VQ_API marks what the shared library offers to hosts. Everything else is hidden.
#if !defined(_WIN32)
#define VQ_API __attribute__((visibility("default")))
#elif defined(VQRECORDS_BUILDING)
#define VQ_API __declspec(dllexport)
#else
#define VQ_API __declspec(dllimport)
#endif
