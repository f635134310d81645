/*
 * Copies into the tree the pack pictures that code and resources mention, and checks the SVG files
 * that come from the sources. Mentions are found by searching the text for the pack's folder, not
 * by parsing. The checks and the size table load each picture as a sprite, so they measure and
 * report what the game's own reader makes of it.
 */
#include "tools/pack/packer/Pictures.h"

#include <cctype>
#include <cstdlib>
#include <pugixml.hpp>
#include <set>
#include <string_view>

#include "engine/base/Debug.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/StatedSizes.h"
#include "engine/templates/UnknownName.h"
#include "tools/pack/packer/PicturePack.h"

namespace {

constexpr std::string_view kPackFolder = "pack/";
constexpr const char* kPackSource = "the picture pack";

struct Mention {
  std::string name;
  const SourceFile* file;
  size_t offset;
  std::string folder;  // Where a copy is needed besides the one at the top.
};

// Takes an unsigned char because isalnum is undefined for negative values, which the bytes of
// UTF-8 text can have as plain char.
bool IsNameLetter(unsigned char letter) {
  return std::isalnum(letter) || letter == '-' || letter == '_';
}

void FindMentions(const SourceFile& file, const std::string& folder, std::vector<Mention>& all) {
  const std::string& text = file.contents;
  for (const size_t at : file.Occurrences(kPackFolder)) {
    // Skips a match inside a longer word or path, such as "backpack/star" or "art/pack/star".
    if (at > 0 && (IsNameLetter(text[at - 1]) || text[at - 1] == '/')) continue;
    std::string name;
    size_t end = at + kPackFolder.size();
    while (IsNameLetter(text[end])) name += text[end++];
    // Code may put the rest of the name together at run time, as in "pack/star-" or "pack/star{}".
    // Such a start cannot be looked up, so it is passed over without a fault.
    const bool isOnlyAStart = name.empty() || name.ends_with('-') || text[end] == '{';
    if (!isOnlyAStart) all.push_back({name, &file, at, folder});
  }
}

// The SVG reader puts the line into the middle of its message.
int LineIn(const std::string& message) {
  constexpr std::string_view kLead = "on line ";
  const size_t at = message.find(kLead);
  return at == message.npos ? 1 : std::atoi(message.c_str() + at + kLead.size());
}

// "a/b.svg" gives "a/". Without a slash, rfind gives npos, which plus 1 wraps to 0, and the result
// is empty.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The SVG reader would leave a missing part out without a word.
void CheckIncludes(const std::string& path, const SourceFile& file,
                   const pugi::xml_document& document, const ResourceTree& tree, Faults& faults) {
  for (const pugi::xpath_node& include : document.select_nodes("//xi:include")) {
    const std::string part = include.node().attribute("href").value();
    // Pack pictures are left to AddPackPictures, which reports unknown names itself. A path that
    // climbs with "../" is not found in the tree and so is a fault.
    if (part.starts_with(kPackFolder) || tree.All().contains(FolderOf(path) + part)) continue;
    faults.Add(file.path, file.LineAt(include.node().offset_debug()),
               "expected the included file '" + part + "' at or below this one's folder");
  }
}

// Whether the shape is filled and neither stroked nor clipped, masked or filtered: then its
// fill-opacity gives the pixels that its opacity does.
bool IsLoneFill(const pugi::xml_node& shape) {
  static const std::set<std::string_view> kShapes{"path", "rect", "circle", "ellipse", "polygon"};
  if (!kShapes.contains(shape.name())) return false;
  // A shape with no fill attribute passes, since SVG fills it by default.
  if (std::string_view(shape.attribute("fill").value()) == "none") return false;
  for (const char* other : {"fill-opacity", "clip-path", "mask", "filter"}) {
    if (shape.attribute(other)) return false;
  }
  // The parents are searched as well, because a shape inherits a stroke from the groups around it.
  for (pugi::xml_node node = shape; node; node = node.parent()) {
    if (node.attribute("stroke") || node.attribute("style")) return false;
  }
  return true;
}

// A shape with opacity is drawn onto a layer the size of the whole picture, which is then blended
// down: at a full screen, about a millisecond a shape.
void CheckLayers(const SourceFile& file, const pugi::xml_document& document, Faults& faults) {
  for (const pugi::xpath_node& found : document.select_nodes("//*[@opacity]")) {
    // Opacity on a group is let through: where its children overlap, fill-opacity on each would
    // give other pixels.
    if (!IsLoneFill(found.node())) continue;
    faults.Add(file.path, file.LineAt(found.node().offset_debug()),
               "expected fill-opacity in place of opacity, which draws the shape on a layer of "
               "its own");
  }
}

}  // namespace

void AddPackPictures(const std::string& packFile, const std::vector<const SourceFile*>& code,
                     ResourceTree& tree, Faults& faults) {
  // All mentions are collected before the first picture is added, so the tree does not change
  // while it is being walked.
  std::vector<Mention> mentions;
  for (const SourceFile* file : code) FindMentions(*file, "", mentions);
  for (const auto& [path, file] : tree.All()) {
    // An SVG can only include what lies at or below its own folder.
    if (path.ends_with(".svg")) FindMentions(file, FolderOf(path), mentions);
    if (path.ends_with(".yaml") || path.ends_with(".json")) FindMentions(file, "", mentions);
  }

  const auto pictures = ReadPicturePack(packFile);
  // These are views of the map's keys, so the map must outlive them.
  std::vector<std::string_view> names;
  for (const auto& picture : pictures) names.push_back(picture.first);
  for (const auto& [name, file, offset, folder] : mentions) {
    const auto picture = pictures.find(name);
    if (picture == pictures.end()) {
      faults.Add(file->path, file->LineAt(offset), UnknownName("pack picture", name, names));
      continue;
    }
    const std::string path = fmt::format("{}{}.svg", kPackFolder, name);
    tree.Add(path, {kPackSource, picture->second});
    // A mention of "pack/star" in Levels/Level_9/a.svg gives both pack/star.svg and
    // Levels/Level_9/pack/star.svg. For an empty folder the two paths are the same.
    tree.Add(folder + path, {kPackSource, picture->second});
  }
}

void CheckPictures(const ResourceTree& tree, Faults& faults) {
  for (const auto& [path, file] : tree.All()) {
    if (!path.ends_with(".svg") || file.path == kPackSource) continue;
    // Lives for one picture only, so each error the reader logs is put down to the file being
    // loaded. It must exist before the load below.
    const Debug::Listener listener([&, &file = file](LogLevel level, const std::string& message) {
      if (level != LogLevel::Error) return;
      faults.Add(file.path, LineIn(message), message.substr(0, message.find('\n')));
    });
    // Asked for its effect alone: reading the picture brings out the errors, and the size is
    // dropped.
    Sprite::Load(path.substr(0, path.rfind('.'))).NativeSize();
    pugi::xml_document document;
    document.load_string(file.contents.c_str());
    CheckIncludes(path, file, document, tree, faults);
    CheckLayers(file, document, faults);
  }
}

std::string StatedSizesOf(const ResourceTree& tree) {
  StatedSizes::Table table;
  for (const auto& [path, file] : tree.All()) {
    if (!path.ends_with(".svg")) continue;
    const Vec2 size = Sprite::Load(path.substr(0, path.rfind('.'))).NativeSize();
    // The key keeps its ".svg", though the sprite is loaded without it. The length of the contents
    // is stored beside the size.
    table.emplace(path, StatedSizes::Entry{file.contents.size(), size});
  }
  return StatedSizes::Format(table);
}
