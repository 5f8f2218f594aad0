#pragma once

// The command line a program reads, apart from the one the process list shows: a password given
// on the command line is overwritten in the process's own argument vector at once.

// A copy of the arguments for the program to read (valid for the whole run); in parArgv every
// argument that parLongitudClau recognises as a password switch (answering how many characters
// of it to keep, 0 when it is none) has the rest overwritten with "x".
char** CopiaArgumentsAmagantClau(int parArgc, char** parArgv, int (*parLongitudClau)(const char* Argument));
