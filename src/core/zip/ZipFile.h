#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

// A thin cover over the archive library. Every failure throws.
namespace W_SDK {

class ZipReader {
 public:
  struct Entry {
    uint64_t index;
    std::string name;
    bool isLink;
  };

  explicit ZipReader(const std::string& path);
  // The bytes must outlive the reader.
  static ZipReader InMemory(std::string_view bytes);

  std::vector<Entry> Entries() const;
  // Hands over the entry's data piece by piece, and checks it against its CRC at the end.
  void Read(const Entry& entry, const std::function<void(std::string_view)>& consume) const;

 private:
  using Archive = std::unique_ptr<zip, void (*)(zip*)>;

  explicit ZipReader(Archive archive) : archive_(std::move(archive)) {}

  Archive archive_;
};

struct ZipItem {
  std::string name;
  std::string data;
};

// Creates or atomically replaces the archive at `path`.
void WriteZip(const std::string& path, const std::vector<ZipItem>& items);

}  // namespace W_SDK
