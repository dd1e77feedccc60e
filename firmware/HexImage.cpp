/*
 * Stores bytes by address as ordered runs and merges neighbours as they are written. Put and
 * FirstDifference have ByPage cut their bytes at 64 KiB page starts, and the InPage methods then
 * handle pieces that lie within one page. PutInPage keeps the runs of a page from overlapping or
 * touching. The lookups rest on that: for a given address, the run before upper_bound is the one
 * candidate.
 */
#include "HexImage.h"

#include <algorithm>
#include <iterator>

namespace {

// The address just past the run, in 64 bits: a run up to 0xFFFFFFFF ends at 0x100000000, where 32
// bits would give 0.
std::uint64_t End(const THexImage::TRuns::value_type& run)
{
    return std::uint64_t(run.first) + run.second.size();
}

// Calls step(address, piece) for the bytes of each 64 KiB page in turn, until step returns true.
template <typename Step> void ByPage(std::uint32_t address, std::span<const std::uint8_t> bytes, Step&& step)
{
    while (!bytes.empty()) {
        // For address 0x1FFF0 and 0x20 bytes room is 0x10, so step gets 0x10 bytes there and then
        // 0x10 at 0x20000.
        const std::size_t room = THexImage::PageSize - (address & (THexImage::PageSize - 1));
        const std::size_t count = std::min(room, bytes.size());
        if (step(address, bytes.first(count)))
            return;
        address += static_cast<std::uint32_t>(count); // wraps past 0xFFFFFFFF, onto a page start
        bytes = bytes.subspan(count);
    }
}

} // namespace

void THexImage::Put(std::uint32_t address, std::span<const std::uint8_t> bytes)
{
    ByPage(address, bytes, [this](std::uint32_t at, std::span<const std::uint8_t> piece) {
        PutInPage(at, piece);
        return false;
    });
}

void THexImage::PutInPage(std::uint32_t address, std::span<const std::uint8_t> bytes)
{
    const std::uint64_t end = std::uint64_t(address) + bytes.size();
    const std::uint64_t pageStart = address & ~(PageSize - 1);
    const std::uint64_t pageEnd = pageStart + PageSize;

    // The runs of this page that the bytes overlap or touch: [first, last).
    const auto next = m_runs.upper_bound(address);
    // A previous run that ends exactly at address counts: with 0x100..0x10F held, a byte put at
    // 0x110 lengthens that run. A run of the page below stays apart even if it touches.
    auto first = next;
    if (next != m_runs.begin()) {
        const auto previous = std::prev(next);
        if (previous->first >= pageStart && End(*previous) >= address)
            first = previous;
    }
    // A run starting exactly at end is joined too, but not one at pageEnd, which belongs to the
    // next page.
    auto last = next;
    while (last != m_runs.end() && last->first <= end && last->first < pageEnd)
        ++last;
    if (first == last) {
        m_runs.emplace_hint(next, address, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        return;
    }

    // The last joined run may reach beyond the new bytes, and its tail must be kept.
    const std::uint64_t stop = std::max(end, End(*std::prev(last)));
    const auto copyRuns = [&](auto from, std::vector<std::uint8_t>& into, std::uint32_t start) {
        for (auto it = from; it != last; ++it)
            std::copy(it->second.begin(), it->second.end(), into.begin() + (it->first - start));
    };
    if (first->first <= address) {
        // Records mostly follow one another, so this commonly grows one run at its end.
        std::vector<std::uint8_t>& run = first->second;
        const std::uint32_t start = first->first;
        run.resize(stop - start);
        copyRuns(std::next(first), run, start);
        // Copied after the old runs, so the new bytes win wherever both have one.
        std::copy(bytes.begin(), bytes.end(), run.begin() + (address - start));
        m_runs.erase(std::next(first), last);
        return;
    }
    // Here the bytes start before the first joined run. A map key cannot change, so the merged run
    // becomes a new entry.
    std::vector<std::uint8_t> run(stop - address);
    copyRuns(first, run, address);
    std::copy(bytes.begin(), bytes.end(), run.begin());
    m_runs.emplace_hint(m_runs.erase(first, last), address, std::move(run));
}

std::optional<std::pair<std::uint32_t, std::uint8_t>>
THexImage::FirstDifference(std::uint32_t address, std::span<const std::uint8_t> bytes) const
{
    std::optional<std::pair<std::uint32_t, std::uint8_t>> found;
    ByPage(address, bytes, [&](std::uint32_t at, std::span<const std::uint8_t> piece) {
        found = FirstDifferenceInPage(at, piece);
        return found.has_value();
    });
    return found;
}

std::optional<std::pair<std::uint32_t, std::uint8_t>>
THexImage::FirstDifferenceInPage(std::uint32_t address, std::span<const std::uint8_t> bytes) const
{
    const std::uint64_t end = std::uint64_t(address) + bytes.size();
    auto it = m_runs.upper_bound(address);
    if (it != m_runs.begin() && End(*std::prev(it)) > address)
        --it;
    for (; it != m_runs.end() && it->first < end; ++it) {
        const std::uint64_t to = std::min(end, End(*it));
        // The counter has 64 bits because the bound can be 0x100000000. Gaps between runs are
        // passed over: a byte not held is no difference.
        for (std::uint64_t at = std::max<std::uint64_t>(address, it->first); at < to; ++at) {
            const std::uint8_t held = it->second[at - it->first];
            if (held != bytes[at - address])
                return std::pair{static_cast<std::uint32_t>(at), held};
        }
    }
    return std::nullopt;
}

std::optional<std::uint8_t> THexImage::At(std::uint32_t address) const
{
    auto it = m_runs.upper_bound(address);
    if (it == m_runs.begin())
        return std::nullopt;
    --it;
    if (address >= End(*it))
        return std::nullopt;
    return it->second[address - it->first];
}

std::uint32_t THexImage::First() const
{
    return m_runs.begin()->first;
}

// Needs a held byte, as First does. A last run of 0x10 bytes at 0x4200 gives 0x420F.
std::uint32_t THexImage::Last() const
{
    const auto& [start, bytes] = *m_runs.rbegin();
    return start + static_cast<std::uint32_t>(bytes.size() - 1);
}

std::size_t THexImage::Size() const
{
    std::size_t size = 0;
    for (const auto& [start, bytes] : m_runs)
        size += bytes.size();
    return size;
}
