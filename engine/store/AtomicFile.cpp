/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target, so a
 * reader sees either the old content or the new. Write and Copy differ only in how they fill the
 * temporary; ReplaceThroughTemporary handles the order of steps and the cleanup. With syncToDisk
 * the content is flushed before the rename and the folder after it. Failures surface as
 * filesystem_error, except when syncing the folder.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void ThrowSystemError(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::system_category()));
}

// Closes the descriptor on every path out of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  int Get() const { return descriptor_; }
  // Closes now and reports the error, since a failed close can mean the bytes never reached the file.
  int Close() {
    const int result = ::close(descriptor_);
    // Cleared even when the close failed, so the destructor does not close the same number again.
    descriptor_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int descriptor_;
};

void WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      ThrowSystemError("cannot write the file", path, errno);
    }
    // One write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which here means the working folder.
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    return;  // the file is already in place; a folder that cannot be synced loses nothing more
  ::fsync(descriptor);
  ::close(descriptor);
}

// copy_file leaves no descriptor behind, so the copy is reopened; fsync flushes the file's data
// whichever descriptor wrote it.
void SyncFile(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) ThrowSystemError("cannot open the file", path, errno);
  if (::fsync(file.Get()) != 0) ThrowSystemError("cannot flush the file to disk", path, errno);
}

void WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes, bool syncToDisk) {
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.Get() < 0) ThrowSystemError("cannot create the temporary file", temporary, errno);
  WriteAll(file.Get(), bytes, temporary);
  // Flushed before the rename, or a power loss could leave the target's name on content that never
  // reached the disk.
  if (syncToDisk && ::fsync(file.Get()) != 0)
    ThrowSystemError("cannot flush the file to disk", temporary, errno);
  // Closed by hand because the destructor would drop the error.
  if (const int error = file.Close(); error != 0) ThrowSystemError("cannot close the file", temporary, error);
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  // Appended to the full name, "save.dat" to "save.dat.tmp", so it stays in the target's folder;
  // rename cannot cross file systems.
  temporary += ".tmp";
  return temporary;
}

void AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes,
                       const AtomicWriteOptions& options) {
  ReplaceThroughTemporary(target, options, [&](const std::filesystem::path& temporary) {
    WriteTemporary(temporary, bytes, options.syncToDisk);
  });
}

void AtomicFile::Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                      const AtomicWriteOptions& options) {
  ReplaceThroughTemporary(target, options, [&](const std::filesystem::path& temporary) {
    // Overwriting lets a temporary left by an interrupted run be replaced instead of failing the
    // copy.
    std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing);
    if (options.syncToDisk) SyncFile(temporary);
  });
}

void AtomicFile::ReplaceThroughTemporary(const std::filesystem::path& target,
                                         const AtomicWriteOptions& options,
                                         const std::function<void(const std::filesystem::path&)>& fill) {
  const auto temporary = TemporaryPathFor(target);
  try {
    fill(temporary);
    // The hook sees the complete temporary while the target is still untouched; if it throws, the
    // replacement is abandoned.
    if (options.beforeReplace) options.beforeReplace(temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
      ThrowSystemError("cannot replace the file", target, errno);
  } catch (...) {
    std::error_code ignored;
    // The error_code form does not throw, so a failed cleanup cannot hide the first error, which
    // is then rethrown.
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  // The rename is an entry in the folder, so it needs a flush of its own to survive a power loss.
  if (options.syncToDisk) SyncFolder(target.parent_path());
}

std::string AtomicFile::Read(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) ThrowSystemError("cannot open the file", path, errno);
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError("cannot read the file", path, errno);
    }
    // Zero marks the end of the file. A short read does not, so the loop goes on until it sees
    // zero.
    if (count == 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

}  // namespace engine
