#pragma once

namespace CLI {
class App;
}

// Russian words for what CLI11 prints itself: help headings, the help and version flags, and
// usage errors. Option names stay as they are. Call before adding subcommands, which inherit it.
void UseRussianWords(CLI::App& app, const char* version);

// A subcommand whose help flag stands with the other options.
CLI::App* AddSubcommand(CLI::App& app, const char* name, const char* description);
