#pragma once
// The command's messages formatted like printf and written with WriteText, so
// that a console shows their characters.

#include <cstdio>

void PrintText(std::FILE* stream, const char* format, ...) __attribute__((format(gnu_printf, 2, 3)));
