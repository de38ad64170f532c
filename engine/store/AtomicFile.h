#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteOptions {
  // Flush the bytes to the disk before the rename, and the folder after it.
  bool syncToDisk = true;
  // Runs after the temporary file is complete and before it replaces the target; a test throws here to act
  // out a crash in the middle of a write.
  std::function<void(const std::filesystem::path& temporaryFile)> beforeReplace;
};

// Whole-file reads, writes and copies as raw bytes. A write or a copy goes to "<name>.tmp" beside the target
// and is renamed over it, so the target always holds either its old bytes or the new ones. File-system
// failures throw std::filesystem::filesystem_error.
class AtomicFile {
 public:
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
  static void Write(const std::filesystem::path& target, std::string_view bytes,
                    const AtomicWriteOptions& options);
  // The bytes of `source` into `target` the same way: the target is whole or not there.
  static void Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                   const AtomicWriteOptions& options);
  static std::string Read(const std::filesystem::path& path);

 private:
  // Fills "<target>.tmp", runs beforeReplace, renames it over the target and syncs the folder; on any
  // failure the temporary file is removed and the error goes on.
  static void ReplaceThroughTemporary(const std::filesystem::path& target, const AtomicWriteOptions& options,
                                      const std::function<void(const std::filesystem::path&)>& fill);
};

}  // namespace engine
