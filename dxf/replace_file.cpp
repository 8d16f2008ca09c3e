/*
 * Writes all the bytes to a replacement of the target and then finishes it. If Write throws, the
 * replacement is destroyed before Finish.
 */
#include "dxf/replace_file.h"

#include "dxf/output_file.h"

void ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes) {
  const std::unique_ptr<OutputFile> file = OpenReplacement(target);
  file->Write(bytes);
  file->Finish();
}
