#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Takes typed values off the front of a fuzzer's bytes; runs dry into zeros and empty texts.
class TFuzzInput
{
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    int Int()
    {
        std::uint32_t v = 0;
        const std::size_t n = m_size < sizeof v ? m_size : sizeof v;
        std::memcpy(&v, m_data, n);
        Skip(n);
        return static_cast<int>(v);
    }

    bool Bool()
    {
        const bool b = m_size > 0 && (m_data[0] & 1);
        Skip(m_size > 0 ? 1 : 0);
        return b;
    }

    // A text of a length the next byte chooses, cut short at the end of the data.
    std::string Text()
    {
        std::size_t len = m_size > 0 ? m_data[0] : 0;
        Skip(m_size > 0 ? 1 : 0);
        if (len > m_size)
            len = m_size;
        std::string s(reinterpret_cast<const char*>(m_data), len);
        Skip(len);
        return s;
    }

    std::string Rest()
    {
        std::string s(reinterpret_cast<const char*>(m_data), m_size);
        Skip(m_size);
        return s;
    }

private:
    void Skip(std::size_t n)
    {
        m_data += n;
        m_size -= n;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
};

// Fuzz properties are checked with this rather than assert(), which release builds drop.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
