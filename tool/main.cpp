/*
 * Passes the command line to runFerrow, whose return value becomes the process's exit status.
 */
#include "ToolApplication.h"

int main(int argc, char** argv) { return runFerrow(argc, argv); }
