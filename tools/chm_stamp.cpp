// chm_stamp FILE EPOCH: writes the two time fields of a compiled help file from a
// timestamp, so that the same help pages always make the same file.
//
// The help compiler stamps the milliseconds of the day it runs into the file's header
// (big-endian, at offset 16) and into the first entry of /#SYSTEM (little-endian), and
// has no way to take the time from outside; everything else it writes follows from the
// pages. /#SYSTEM is found through the file's directory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

struct bad_file {
    std::string what;
};

std::uint64_t little(const bytes &data, std::size_t at, int size)
{
    if (at + size > data.size())
        throw bad_file{"truncated"};
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | data[at + i];
    return value;
}

void put_little(bytes &data, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

void put_big(bytes &data, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + 3 - i] = static_cast<unsigned char>(value >> (8 * i));
}

// A directory number: seven bits a byte, high bit set on all but the last.
std::uint64_t encoded(const bytes &data, std::size_t &at)
{
    std::uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
        if (at >= data.size())
            throw bad_file{"truncated directory"};
        const unsigned char c = data[at++];
        value = value << 7 | (c & 0x7f);
        if (!(c & 0x80))
            return value;
    }
    throw bad_file{"bad directory number"};
}

// The offset of /#SYSTEM in the file.
std::size_t system_file_offset(const bytes &data)
{
    const std::size_t directory = little(data, 0x48, 8);
    const std::size_t content = little(data, 0x58, 8);
    if (little(data, directory, 4) != 0x50535449) // "ITSP"
        throw bad_file{"no directory"};
    const std::size_t header = little(data, directory + 8, 4);
    const std::size_t chunk_size = little(data, directory + 0x10, 4);
    const std::size_t chunks = little(data, directory + 0x2c, 4);
    for (std::size_t n = 0; n < chunks; ++n) {
        const std::size_t chunk = directory + header + n * chunk_size;
        if (little(data, chunk, 4) != 0x4c474d50) // "PMGL": a listing chunk
            continue;
        const std::size_t end = chunk + chunk_size - little(data, chunk + 4, 4);
        std::size_t at = chunk + 20;
        while (at < end) {
            const std::size_t length = encoded(data, at);
            if (at + length > data.size())
                throw bad_file{"truncated directory"};
            const std::string name(data.begin() + at, data.begin() + at + length);
            at += length;
            const std::uint64_t section = encoded(data, at);
            const std::uint64_t offset = encoded(data, at);
            encoded(data, at); // length
            if (name == "/#SYSTEM") {
                if (section != 0)
                    throw bad_file{"/#SYSTEM is compressed"};
                return content + offset;
            }
        }
    }
    throw bad_file{"no /#SYSTEM"};
}

void stamp(bytes &data, std::uint32_t millisecond_of_day)
{
    if (data.size() < 0x60 || little(data, 0, 4) != 0x46535449 || little(data, 4, 4) != 3) // "ITSF", version 3
        throw bad_file{"not a compiled help file of version 3"};
    put_big(data, 0x10, millisecond_of_day);
    const std::size_t system = system_file_offset(data);
    // A version, then entries of code, length and data; the compiler writes the time first.
    if (little(data, system + 4, 2) != 10 || little(data, system + 6, 2) != 4)
        throw bad_file{"/#SYSTEM does not begin with its time"};
    put_little(data, system + 8, millisecond_of_day);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: chm_stamp FILE EPOCH\n");
        return 2;
    }
    char *end = nullptr;
    const long long epoch = std::strtoll(argv[2], &end, 10);
    if (*argv[2] == '\0' || *end != '\0' || epoch < 0) {
        std::fprintf(stderr, "chm_stamp: %s is not a timestamp\n", argv[2]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    bytes data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "chm_stamp: %s cannot be read\n", argv[1]);
        return 1;
    }
    try {
        stamp(data, static_cast<std::uint32_t>(epoch % 86400 * 1000));
    } catch (const bad_file &bad) {
        std::fprintf(stderr, "chm_stamp: %s: %s\n", argv[1], bad.what.c_str());
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out.good()) {
        std::fprintf(stderr, "chm_stamp: %s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
