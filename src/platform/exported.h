// Marks a function that a loadable module shows to the program that loads it.
#pragma once

#if defined(_WIN32)
#define OSTREL_EXPORTED extern "C" __declspec(dllexport)
#else
#define OSTREL_EXPORTED extern "C" __attribute__((visibility("default")))
#endif
