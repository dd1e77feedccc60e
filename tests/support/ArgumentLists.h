#pragma once

// Command lines built in tests: a printed line of options taken apart, and lists put together.

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

inline std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
