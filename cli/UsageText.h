#pragma once

#include <string>

namespace CLI {
class App;
class Validator;
} // namespace CLI

// Our words, in the chosen language, for what CLI11 prints itself: help headings, the help and
// version flags, and usage errors. Option names stay as they are. Call before adding subcommands,
// which inherit it.
void UseOwnWords(CLI::App& app, const char* version);

// A subcommand whose help flag stands with the other options.
CLI::App* AddSubcommand(CLI::App& app, const char* name, const std::string& description);

enum class TStream
{
    Input,
    Output
};

// A file's name that is not empty: an empty one is a usage error that points to "-", the name of
// the standard stream.
CLI::Validator FileNameNotEmpty(TStream stream);

// A value as the messages quote it: «…» in Russian, “…” in English.
std::string Quoted(const std::string& text);
