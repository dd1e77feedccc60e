#pragma once

// The bytes of a hex file by address, kept as ordered runs of contiguous bytes: a 4 MiB file
// holds about 1.5 MB of data, which a node per byte would make into 70 MB.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Addresses are hex-file byte addresses, so a PIC16 word at word address w is the two bytes 2w
// (low) and 2w+1 (high).
class THexImage
{
public:
    // Start address -> bytes. A run never crosses a 64 KiB page, as a record's offset cannot, and
    // runs of one page never touch, so two images of the same bytes have the same runs.
    using TRuns = std::map<std::uint32_t, std::vector<std::uint8_t>>;

    static constexpr std::uint32_t PageSize = 0x10000;

    // Puts the bytes at address and after, over whatever was there; addresses wrap past 0xFFFFFFFF.
    void Put(std::uint32_t address, std::span<const std::uint8_t> bytes);

    // The first address among those Put would write that holds another byte, with that byte.
    std::optional<std::pair<std::uint32_t, std::uint8_t>>
    FirstDifference(std::uint32_t address, std::span<const std::uint8_t> bytes) const;

    std::optional<std::uint8_t> At(std::uint32_t address) const;

    bool Empty() const { return m_runs.empty(); }
    std::uint32_t First() const; // the lowest address held; the image must not be empty
    std::uint32_t Last() const;  // the highest
    std::size_t Size() const;    // how many bytes are held
    const TRuns& Runs() const { return m_runs; }

    bool operator==(const THexImage&) const = default;

private:
    void PutInPage(std::uint32_t address, std::span<const std::uint8_t> bytes);
    std::optional<std::pair<std::uint32_t, std::uint8_t>>
    FirstDifferenceInPage(std::uint32_t address, std::span<const std::uint8_t> bytes) const;

    TRuns m_runs;
};
