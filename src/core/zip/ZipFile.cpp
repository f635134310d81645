/*
 * Reads and writes zip archives with libzip, called through Zip(). A reader lists its entries with
 * their indexes, and Read uses such an index to stream one entry in pieces. Open archives are held
 * by a pointer that discards them, so an exception while writing drops the pending changes; only
 * the successful close in WriteZip puts them on disk. Failures of the library are thrown as
 * std::runtime_error.
 */
#include "core/zip/ZipFile.h"

#include <sys/stat.h>

#include <stdexcept>

#include "core/zip/ZipLibrary.h"
#include "engine/storage/Files.h"

namespace W_SDK {
namespace {

constexpr size_t kCopyBufferBytes = 2048;
constexpr int kDeflateLevel = 9;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Archive Open(const std::string& path, int flags) {
  int code = ZIP_ER_OK;
  Archive archive(Zip().zip_open(path.c_str(), flags, &code), Zip().zip_discard);
  if (archive) return archive;
  zip_error_t error;
  // Without an archive there is no handle to ask for a message, so one is made from the code. It
  // is copied before `zip_error_fini` frees what it may point to.
  Zip().zip_error_init_with_code(&error, code);
  const std::string message = path + ": " + Zip().zip_error_strerror(&error);
  Zip().zip_error_fini(&error);
  throw std::runtime_error(message);
}

void Require(bool succeeded, const Archive& archive) {
  if (!succeeded) throw std::runtime_error(Zip().zip_strerror(archive.get()));
}

bool IsLink(const Archive& archive, uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  Require(
      Zip().zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) == 0,
      archive);
  return S_ISLNK(attributes >> 16);  // The upper half holds the file's mode.
}

void Add(const Archive& archive, const ZipItem& item) {
  // The final 0 leaves the buffer with the caller, and the library reads it only on closing, so
  // `item.data` must stay unchanged until then.
  zip_source_t* source =
      Zip().zip_source_buffer(archive.get(), item.data.data(), item.data.size(), 0);
  Require(source, archive);
  const zip_int64_t index = Zip().zip_file_add(archive.get(), item.name.c_str(), source, 0);
  // The archive takes over the source only when adding succeeds; freeing it after that would free
  // it twice.
  if (index < 0) Zip().zip_source_free(source);
  Require(index >= 0, archive);
  Require(Zip().zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kDeflateLevel) == 0,
          archive);
}

// The library writes no file for an archive without entries, which is just an empty end record.
void WriteEmptyZip(const std::string& path) {
  std::string endRecord = "PK\5\6";
  // Pads the four signature bytes with zeros to the 22 bytes of an end record without a comment,
  // so all its counts are 0.
  endRecord.resize(22);
  Files::Replace(path, endRecord);
}

}  // namespace

ZipReader::ZipReader(const std::string& path) : archive_(Open(path, ZIP_RDONLY)) {}

// The bytes are not copied, so they must outlive the reader.
ZipReader ZipReader::InMemory(std::string_view bytes) {
  // The library would take no bytes at all for an archive without entries.
  zip_source_t* source =
      bytes.empty() ? nullptr
                    : Zip().zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(Zip().zip_open_from_source(source, ZIP_RDONLY, nullptr), Zip().zip_discard);
  if (archive) return ZipReader(std::move(archive));
  // A failed open leaves the source with the caller. For empty input it is null, which this call
  // accepts.
  Zip().zip_source_free(source);
  throw std::runtime_error("the data is not a zip archive");
}

std::vector<ZipReader::Entry> ZipReader::Entries() const {
  std::vector<Entry> entries;
  const uint64_t count = Zip().zip_get_num_entries(archive_.get(), 0);
  for (uint64_t index = 0; index < count; ++index) {
    const char* name = Zip().zip_get_name(archive_.get(), index, 0);
    Require(name, archive_);
    entries.push_back({index, name, IsLink(archive_, index)});
  }
  return entries;
}

void ZipReader::Read(const Entry& entry,
                     const std::function<void(std::string_view)>& consume) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      Zip().zip_fopen_index(archive_.get(), entry.index, 0), Zip().zip_fclose);
  Require(file != nullptr, archive_);
  char buffer[kCopyBufferBytes];
  // A count of 0 is the end of the entry and stops the loop; errors are negative and so get
  // inside.
  while (const zip_int64_t count = Zip().zip_fread(file.get(), buffer, sizeof buffer)) {
    if (count < 0)
      throw std::runtime_error(entry.name + ": " + Zip().zip_file_strerror(file.get()));
    // The next round overwrites the buffer, so `consume` must copy what it wants to keep.
    consume({buffer, static_cast<size_t>(count)});
  }
}

void WriteZip(const std::string& path, const std::vector<ZipItem>& items) {
  if (items.empty()) return WriteEmptyZip(path);
  Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
  for (const ZipItem& item : items) Add(archive, item);
  // If closing fails the archive still exists, so its message can be read and the deleter discards
  // it. Hence the release comes only after this check.
  Require(Zip().zip_close(archive.get()) == 0, archive);  // Writes beside the path and renames.
  archive.release();                                      // Closing has freed it.
}

}  // namespace W_SDK
