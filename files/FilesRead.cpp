/*
 * Collects the pieces delivered by the piecewise readers into one string, passing the size limit
 * and the wait on unchanged.
 */
#include "Files.h"

std::string ReadFileLimited(const std::filesystem::path& path, std::uintmax_t maxSize, TStreamWait wait)
{
    std::string content;
    // If this throws, the partial content is lost.
    ReadFileInPieces(
        path, maxSize, [&](std::string_view piece) { content.append(piece); }, wait);
    return content;
}

std::string ReadStandardInput(std::uintmax_t maxSize, TStreamWait wait)
{
    std::string content;
    ReadStandardInputInPieces(
        maxSize, [&](std::string_view piece) { content.append(piece); }, wait);
    return content;
}
