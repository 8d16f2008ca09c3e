/*
 * A scratch file under a fresh name in the temporary folder: Write appends bytes and counts them,
 * ReadBack replays them in chunks from the start, and the destructor closes and deletes the file.
 */
#include "cli/scratch_file.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace {

// "sorvane-<random hex>.tmp" in the system's temporary folder, made anew.
std::filesystem::path FreshScratchName() {
  std::random_device random;
  char hex[17];
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Two draws are joined into one 64-bit value and printed as 16 hex digits.
    const unsigned long long value = (static_cast<unsigned long long>(random()) << 32) ^ random();
    std::snprintf(hex, sizeof hex, "%016llx", value);
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("sorvane-" + std::string(hex) + ".tmp");
    // Up to 16 names are tried; the first one not already present is used, otherwise construction
    // throws.
    if (!std::filesystem::exists(path)) return path;
  }
  throw std::runtime_error("no fresh name for a scratch file in the temporary folder");
}

}  // namespace

ScratchFile::ScratchFile() : path_(FreshScratchName()) {
  stream_.open(path_, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
  if (!stream_) throw std::runtime_error("a scratch file cannot be made in " + path_.parent_path().string());
}

ScratchFile::~ScratchFile() {
  stream_.close();
  std::error_code ignored;
  // Removal errors are swallowed so the destructor never throws.
  std::filesystem::remove(path_, ignored);
}

void ScratchFile::Write(std::string_view bytes) {
  stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream_) throw std::runtime_error("the scratch file " + path_.string() + " cannot be written");
  size_ += bytes.size();
}

void ScratchFile::ReadBack(const std::function<void(std::string_view)>& take) {
  stream_.flush();
  // Flushing and seeking to the start let the reads see every byte written so far.
  stream_.seekg(0);
  char chunk[1 << 16];
  // The gcount test also passes on the last, partial chunk, whose read fails at end of file.
  while (stream_.read(chunk, sizeof chunk) || stream_.gcount() > 0) {
    take(std::string_view(chunk, static_cast<std::size_t>(stream_.gcount())));
  }
  // Clears the end-of-file state the final read leaves, which would otherwise fail the stream's
  // later calls.
  stream_.clear();
}
