/*
 * Turns a source picture into plain SVG by copying in the definitions it refers to and replacing
 * grids and text with pixel paths. The constructor loads the fonts and indexes the library's
 * definitions by id; the index holds node handles into the parsed documents, which stay in
 * shelves_ for as long as the studio lives. Complete then changes the picture's tree in place:
 * first the definitions, then the grids, then the lettering. A reference, grid colour or glyph
 * that cannot be found ends in a FatalError.
 */
#include "packer/studio.h"

#include <algorithm>
#include <set>

#include "packer/dithers.h"
#include "packer/pixel_paths.h"
#include "packer/split.h"
#include "platform/fatal_error.h"
#include "platform/host_files.h"

namespace krav::packer {
namespace {

namespace fs = std::filesystem;

// The nodes are gathered before the caller edits the tree. A query that begins with // searches
// the whole document, whichever node of it is given as root.
std::vector<pugi::xml_node> Select(pugi::xml_node root, const char* query) {
  std::vector<pugi::xml_node> nodes;
  for (const pugi::xpath_node& found : root.select_nodes(query)) nodes.push_back(found.node());
  return nodes;
}

// The ids that a node and all within it refer to, by href or url().
void CollectReferences(pugi::xml_node node, std::vector<std::string>& ids) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view value = attribute.value();
    // The name may carry a prefix, as in xlink:href. The first character is dropped as the #, so
    // "#tree" gives "tree".
    if (std::string_view(attribute.name()).ends_with("href")) ids.emplace_back(value.substr(1));
    for (auto at = value.find("url(#"); at != std::string_view::npos;
         at = value.find("url(#", at)) {
      at += 5;
      ids.emplace_back(value.substr(at, value.find(')', at) - at));
    }
  }
  for (const pugi::xml_node child : node.children()) CollectReferences(child, ids);
}

// Text and grids take their settings from the groups around them too.
pugi::xml_attribute Inherited(pugi::xml_node node, const char* name) {
  while (node && !node.attribute(name)) node = node.parent();
  // The node is null here when no ancestor has the attribute; pugixml then returns a null
  // attribute, whose as_int() and value() fall back to defaults.
  return node.attribute(name);
}

Point Origin(pugi::xml_node node) {
  return {node.attribute("x").as_int(), node.attribute("y").as_int()};
}

// The node keeps its attributes and its place among its siblings, so paths without a fill take the
// group's.
void ReplaceByPaths(pugi::xml_node node, const PixelPaths& paths) {
  node.set_name("g");
  node.remove_children();
  paths.AppendTo(node);
}

void DrawGrid(pugi::xml_node grid) {
  std::map<char, std::string> fills;
  for (const std::string& entry : Split(Inherited(grid, "colours").value())) {
    // "a=red" maps a to red; a bare "a" is cut at 1, which leaves an empty fill to inherit.
    fills[entry[0]] = entry.substr(std::min<std::size_t>(2, entry.size()));
  }
  PixelPaths paths;
  Point at = Origin(grid);
  // Split drops empty lines, so an empty row of a grid must be written with dots to move y down.
  for (const std::string& row : Split(grid.child_value())) {
    for (int x = 0; x < std::ssize(row); ++x) {
      if (row[x] == '.') continue;
      if (!fills.contains(row[x])) {
        throw FatalError("the grid row " + row + " has no colour for " + row[x]);
      }
      paths.Add(fills[row[x]], at + Point{x, 0});
    }
    ++at.y;
  }
  ReplaceByPaths(grid, paths);
}

// The suits may be written as themselves.
std::string InFontCodes(std::string text) {
  constexpr std::pair<std::string_view, const char*> kSuits[] = {
      {"♥", "\3"}, {"♦", "\4"}, {"♣", "\5"}, {"♠", "\6"}};
  for (const auto& [suit, code] : kSuits) {
    // Each suit takes three bytes in UTF-8 and becomes one, since the lettering looks up a glyph
    // for each char.
    for (auto at = text.find(suit); at != std::string::npos; at = text.find(suit)) {
      text.replace(at, suit.size(), code);
    }
  }
  return text;
}

}  // namespace

void LoadSvg(pugi::xml_document& document, const fs::path& file) {
  const std::string text = ReadHostFile(file);
  if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
    const auto line = std::count(text.begin(), text.begin() + result.offset, '\n') + 1;
    throw FatalError(file.string() + ":" + std::to_string(line) + ": " + result.description());
  }
}

Studio::Studio(const fs::path& assets) {
  for (const fs::directory_entry& entry : fs::directory_iterator(assets / "fonts")) {
    const fs::path& file = entry.path();
    try {
      fonts_.emplace(file.stem(), Font(ReadHostFile(file)));
    } catch (const std::invalid_argument& fault) {
      throw FatalError(file.string() + ": " + fault.what());
    }
  }
  // With an error code, a missing library directory gives an empty range rather than an exception.
  std::error_code none;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(assets / "pictures/library", none)) {
    const fs::path& file = entry.path();
    LoadSvg(shelves_.emplace_back(), file);
    for (const pugi::xml_node item : Select(shelves_.back(), "//defs//*[@id]")) {
      const std::string id = item.attribute("id").value();
      if (!library_.emplace(id, item).second) {
        throw FatalError(file.string() + ": the library already has a #" + id);
      }
      // An item is later copied without the groups around it, so it has to carry their colours
      // itself.
      if (const auto colours = Inherited(item, "colours"); colours && !item.attribute("colours")) {
        pugi::xml_node(item).append_copy(colours);
      }
    }
  }
}

void Studio::Complete(pugi::xml_node svg) const {
  // Definitions go first, since the copied ones may hold grids and text that the next two steps
  // must draw.
  AddDefinitions(svg);
  for (const pugi::xml_node grid : Select(svg, "//grid")) DrawGrid(grid);
  for (const pugi::xml_node text : Select(svg, "//text")) DrawLettering(text);
}

void Studio::AddDefinitions(pugi::xml_node svg) const {
  std::set<std::string> defined;
  for (const pugi::xml_node own : Select(svg, "//*[@id]")) {
    defined.insert(own.attribute("id").value());
  }
  std::vector<std::string> wanted;
  CollectReferences(svg, wanted);

  pugi::xml_node defs = svg.append_child("defs");
  while (!wanted.empty()) {
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    // The picture's own ids count as defined, so they win over the library's. An id is taken up
    // once, which also ends circular references.
    if (!defined.insert(id).second) continue;
    if (library_.contains(id)) {
      CollectReferences(defs.append_copy(library_.at(id)), wanted);
    } else if (!AppendDither(defs, id)) {
      throw FatalError("there is no #" + id);
    }
  }
}

void Studio::DrawLettering(pugi::xml_node text) const {
  const std::string family = Inherited(text, "font-family").as_string("system");
  if (!fonts_.contains(family)) throw FatalError("there is no font " + family);
  const Font& font = fonts_.at(family);
  const int scale = Inherited(text, "font-size").as_int(1);
  const int spacing = Inherited(text, "letter-spacing").as_int();
  const std::string_view anchor = Inherited(text, "text-anchor").value();
  const std::string letters = InFontCodes(text.child_value());
  const auto advance = [&](char letter) {
    return font.glyph(letter).size().width * scale + spacing;
  };

  // Two glyphs 6 wide at scale 2 and spacing 1 give -3 + 13 + 13 = 23, so "middle" moves the start
  // left by 11.
  int width = -spacing - scale;  // the gap after the last letter does not count
  for (const char letter : letters) width += advance(letter);
  Point at = Origin(text) - Point{anchor == "middle" ? width / 2 : anchor == "end" ? width : 0, 0};

  PixelPaths paths;
  for (const char letter : letters) {
    const Picture& glyph = font.glyph(letter);
    if (glyph.pixels().empty()) throw FatalError("the font " + family + " has no '" + letter + "'");
    for (Point dot; dot.y < glyph.size().height; ++dot.y) {
      for (dot.x = 0; dot.x < glyph.size().width; ++dot.x) {
        if (glyph[dot] != Colour::White) continue;
        paths.Add("", at + Point{dot.x * scale, dot.y * scale}, scale);
      }
    }
    at.x += advance(letter);
  }
  ReplaceByPaths(text, paths);
}

}  // namespace krav::packer
