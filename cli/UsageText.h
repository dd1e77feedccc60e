#pragma once

#include <string>

namespace CLI {
class App;
class Validator;
} // namespace CLI

// Russian words for what CLI11 prints itself: help headings, the help and version flags, and
// usage errors. Option names stay as they are. Call before adding subcommands, which inherit it.
void UseRussianWords(CLI::App& app, const char* version);

// A subcommand whose help flag stands with the other options.
CLI::App* AddSubcommand(CLI::App& app, const char* name, const char* description);

// A file's name that is not empty: an empty one is a usage error that points to "-", the name of
// the standard stream (stream: "ввод" or "вывод").
CLI::Validator FileNameNotEmpty(const std::string& stream);
