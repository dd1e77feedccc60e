#include "HexImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

using TModel = std::map<std::uint32_t, std::uint8_t>; // a node per byte: slow, but plainly right

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random() % 4); // few values, so that equal bytes meet often
    return bytes;
}

// Runs lie within one 64 KiB page each, ascend, and never touch within a page.
void ExpectCanonicalRuns(const THexImage& image)
{
    std::uint64_t previousEnd = 0;
    bool first = true;
    for (const auto& [start, bytes] : image.Runs()) {
        ASSERT_FALSE(bytes.empty());
        const std::uint64_t end = std::uint64_t(start) + bytes.size();
        EXPECT_LE(end, (std::uint64_t(start) | 0xFFFFu) + 1) << "run at " << start << " crosses a page";
        if (!first) {
            EXPECT_GT(start, previousEnd - 1) << "runs overlap at " << start;
            if (start == previousEnd) {
                EXPECT_EQ(start & 0xFFFFu, 0u) << "runs touch inside a page at " << start;
            }
        }
        previousEnd = end;
        first = false;
    }
}

// Against a map of single bytes: random writes near page ends and near the top of the address
// space, where addresses wrap, each checked for what it finds held and what it leaves.
TEST(THexImage, BehavesAsAMapOfSingleBytes)
{
    std::mt19937 random(1515);
    const std::uint32_t areas[] = {0x0000, 0x4200, 0xFFF0, 0x2FFE0, 0xFFFFFFC0};
    for (int round = 0; round < 300; ++round) {
        THexImage image;
        TModel model;
        for (int write = 0; write < 20; ++write) {
            const std::uint32_t address = areas[random() % std::size(areas)] + random() % 96;
            const std::vector<std::uint8_t> bytes = RandomBytes(random, random() % 40);

            std::optional<std::pair<std::uint32_t, std::uint8_t>> expected;
            for (std::size_t i = 0; i < bytes.size() && !expected; ++i) {
                const std::uint32_t at = address + static_cast<std::uint32_t>(i);
                if (const auto held = model.find(at); held != model.end() && held->second != bytes[i])
                    expected = std::pair{at, held->second};
            }
            ASSERT_EQ(image.FirstDifference(address, bytes), expected) << "round " << round;

            image.Put(address, bytes);
            for (std::size_t i = 0; i < bytes.size(); ++i)
                model[address + static_cast<std::uint32_t>(i)] = bytes[i];
        }
        ExpectCanonicalRuns(image);
        ASSERT_EQ(image.Size(), model.size());
        ASSERT_EQ(image.Empty(), model.empty());
        if (!model.empty()) {
            EXPECT_EQ(image.First(), model.begin()->first);
            EXPECT_EQ(image.Last(), model.rbegin()->first);
        }
        for (const std::uint32_t area : areas)
            for (std::uint32_t at = area - 8; at != area + 144; ++at) {
                const auto held = model.find(at);
                ASSERT_EQ(image.At(at), held == model.end() ? std::nullopt : std::optional(held->second))
                    << at;
            }

        // The same bytes put one by one in another order make an equal image.
        std::vector<std::pair<std::uint32_t, std::uint8_t>> singles(model.begin(), model.end());
        std::shuffle(singles.begin(), singles.end(), random);
        THexImage again;
        for (const auto& [at, byte] : singles)
            again.Put(at, std::vector<std::uint8_t>{byte});
        ASSERT_EQ(again, image) << "round " << round;
    }
}

// What a large file gives: one run per 64 KiB page, not a node per byte.
TEST(THexImage, ContiguousRecordsMakeOneRunPerPage)
{
    THexImage image;
    const std::vector<std::uint8_t> record(16, 0x5A);
    for (std::uint32_t at = 0; at < 0x160000; at += 16)
        image.Put(at, record);
    EXPECT_EQ(image.Runs().size(), 0x16u);
    EXPECT_EQ(image.Size(), 0x160000u);
    ExpectCanonicalRuns(image);
}

} // namespace
