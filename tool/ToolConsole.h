#pragma once

#include <string>
#include <vector>

// The console pieces that every flow of the tool shares.

// Where the firmware modules are searched for first; every drive record hands
// this list to its firmware update feature.
extern const std::vector<std::string> moduleDirectories;

// The banner: a rule, the tool's name and version, a notice, the rule again.
extern const std::vector<std::string> bannerLines;

// Writes the text and a line break to standard output and flushes, so the
// lines stay in order with the prompt written to standard error.
void printLine(const std::string& text);

// Writes "<program>: " with the text and a line break to standard error (the
// stream the prompts use) and flushes; for what the user should know beside
// a result, as the toolkit's own notices.
void printNote(const std::string& text);

// Writes the lines, each with its line break, to standard output as one piece
// and flushes once.
void printLines(const std::vector<std::string>& lines);

// The banner lines, then an empty line.
void printBanner();

// Clears the terminal with "/usr/bin/clear" when standard output is one;
// prints nothing otherwise or when the program cannot be run (-1). Callers
// ignore the result.
int clearScreen();
