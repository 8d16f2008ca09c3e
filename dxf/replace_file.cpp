#include "dxf/replace_file.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "dxf/file_error.h"

namespace fs = std::filesystem;

namespace {

// The temporary file beside the target; removed when it goes out of scope
// unless it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& target) : path_(UnusedNameBeside(target)) {}
  ~TemporaryFile() {
    std::error_code ignored;
    if (!placed_) fs::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const fs::path& Path() const { return path_; }
  void MarkPlaced() { placed_ = true; }

 private:
  static fs::path UnusedNameBeside(const fs::path& target);
  fs::path path_;
  bool placed_ = false;
};

// "<target name>.<random hex>.tmp" in the target's folder.
fs::path TemporaryFile::UnusedNameBeside(const fs::path& target) {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  fs::path candidate;
  std::error_code ignored;
  do {
    char hex[16];
    char* hexEnd = std::to_chars(hex, std::end(hex), generator(), 16).ptr;
    candidate = target;
    candidate += fs::path("." + std::string(hex, hexEnd) + ".tmp");
  } while (fs::exists(candidate, ignored));
  return candidate;
}

std::string Utf8Text(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

[[noreturn]] void Fail(const char* what, const fs::path& target, const std::string& reason) {
  throw FileError(std::string(what) + " \"" + Utf8Text(target) + "\": " + reason);
}

std::string ReasonOf(int error) {
  return error != 0 ? std::generic_category().message(error) : "unknown error";
}

void WriteNewFile(const fs::path& path, std::string_view bytes, const fs::path& target) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) Fail("Cannot create file", target, ReasonOf(errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) Fail("Cannot write file", target, ReasonOf(errno));
}

}  // namespace

void ReplaceFileContents(const fs::path& target, std::string_view bytes) {
  TemporaryFile temporary(target);
  WriteNewFile(temporary.Path(), bytes, target);
  std::error_code error;
  fs::rename(temporary.Path(), target, error);
  if (error) Fail("Cannot replace file", target, error.message());
  temporary.MarkPlaced();
}
