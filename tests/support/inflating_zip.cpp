/*
 * Builds a ZIP archive by deflating one mebibyte of zeros once and repeating the result, so the
 * memory it needs grows with the compressed size only. InflatingZip lays the parts out in the
 * order that the format asks for: local header, name, data, central directory, end record. A
 * separate helper reads the peak memory of child processes, so that a test can tell whether a
 * program held the inflated entry.
 */
#include "support/inflating_zip.h"

#include <sys/resource.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace Telvar::test {
namespace {

constexpr std::uint64_t kStep = 1 << 20;

// Appends the low `bytes` bytes of the value, lowest first, as ZIP stores its numbers: 0x04034b50
// in 4 bytes becomes 50 4b 03 04.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

/// The deflated bytes of one step of zeros, and those that end the stream. After a full flush the
/// compressor starts again from nothing, so every step deflates to the same bytes.
std::pair<std::string, std::string> DeflatedStep() {
    z_stream stream{};
    // Negative window bits give a raw deflate stream, which a ZIP entry needs, without zlib's
    // header and checksum.
    if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot deflate");
    std::vector<Bytef> zeros(kStep), out(kStep);
    const auto run = [&](uInt count, int flush) {
        stream.next_in = zeros.data();
        stream.avail_in = count;
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        return std::string(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    };
    // Braces evaluate from left to right, so the step is flushed before the stream is finished.
    std::pair<std::string, std::string> parts{run(kStep, Z_FULL_FLUSH), run(0, Z_FINISH)};
    deflateEnd(&stream);
    return parts;
}

}  // namespace

std::string InflatingZip(const std::string& name, std::uint64_t size) {
    if (size % kStep != 0) throw std::invalid_argument("not a whole number of mebibytes");
    const auto [step, end] = DeflatedStep();
    const std::vector<Bytef> zeros(kStep);
    const uLong stepCrc = crc32(0, zeros.data(), kStep);
    uLong crc = crc32(0, nullptr, 0);
    std::string data;
    for (std::uint64_t done = 0; done < size; done += kStep) {
        data += step;
        // Joins the checksums without going over the zeros again.
        crc = crc32_combine(crc, stepCrc, kStep);
    }
    data += end;

    // Version 2.0, no flags, deflated, 1 January 1980.
    const auto common = [&](std::string& out) {
        Put(out, 20, 2), Put(out, 0, 2), Put(out, 8, 2), Put(out, 0, 2), Put(out, (1 << 5) | 1, 2);
        Put(out, crc, 4), Put(out, data.size(), 4), Put(out, size, 4), Put(out, name.size(), 2),
            Put(out, 0, 2);
    };
    std::string zip;
    Put(zip, 0x04034b50, 4);
    common(zip);
    zip += name + data;
    std::string directory;
    Put(directory, 0x02014b50, 4);
    Put(directory, 20, 2);
    common(directory);
    Put(directory, 0, 2), Put(directory, 0, 2), Put(directory, 0, 2), Put(directory, 0, 4),
        Put(directory, 0, 4);
    directory += name;
    const std::uint64_t directoryAt = zip.size();
    zip += directory;
    Put(zip, 0x06054b50, 4), Put(zip, 0, 2), Put(zip, 0, 2), Put(zip, 1, 2), Put(zip, 1, 2);
    Put(zip, directory.size(), 4), Put(zip, directoryAt, 4), Put(zip, 0, 2);
    return zip;
}

long PeakOfChildrenMiB() {
    rusage use{};
    getrusage(RUSAGE_CHILDREN, &use);
    // Linux counts ru_maxrss in KiB, and only for children that have been waited for.
    return use.ru_maxrss / 1024;
}

}  // namespace Telvar::test
