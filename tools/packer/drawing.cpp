/*
 * Renders SVG with librsvg and turns the result into pictures made of palette attributes.
 * DrawSource loads a source and draws each record in it as a document of its own, or the whole
 * source if it has no records. Draw reads the view and the palette, has the Studio complete the
 * SVG, rasterises it with a margin and finds an attribute for each pixel. A pixel must be wholly
 * clear or exactly a colour of the palette; anything else is an error, which DrawSource passes on
 * with the source and record in front.
 */
#include "packer/drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "packer/split.h"
#include "platform/fatal_error.h"

namespace krav::packer {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
// Filters see nothing beyond the canvas, so it is made this much larger than the picture. Pictures
// cut from one drawing then meet without a seam.
constexpr int kMargin = 4;

Rect ViewBox(pugi::xml_node svg) {
  const std::vector<std::string> numbers = Split(svg.attribute("viewBox").value(), " ,");
  if (numbers.size() != 4) throw FatalError("a picture needs a viewBox");
  return Rect::At({std::stoi(numbers[0]), std::stoi(numbers[1])},
                  {std::stoi(numbers[2]), std::stoi(numbers[3])});
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
  // Appending does not replace an attribute of the same name, and two of them would make the XML
  // malformed.
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// 0xAARRGGBB, row by row.
std::vector<std::uint32_t> Rasterise(pugi::xml_node svg, Rect canvas) {
  const Size size = canvas.size();
  // The width and height set below equal those of the viewBox, so one unit of the drawing is
  // exactly one pixel.
  Set(svg, "viewBox",
      std::to_string(canvas.left) + " " + std::to_string(canvas.top) + " " +
          std::to_string(size.width) + " " + std::to_string(size.height));
  Set(svg, "xmlns", "http://www.w3.org/2000/svg");
  Set(svg, "width", std::to_string(size.width));
  Set(svg, "height", std::to_string(size.height));
  // Turns off the smoothing of edges, which would blend in colours that are not in the palette.
  Set(svg, "shape-rendering", "crispEdges");
  std::ostringstream stream;
  svg.print(stream, "", pugi::format_raw);
  const std::string text = stream.str();

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
  // Cairo draws directly into `pixels`, which starts out as zeros, that is wholly clear.
  const std::shared_ptr<cairo_surface_t> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_ARGB32, size.width, size.height,
                                          size.width * 4),
      cairo_surface_destroy);
  const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport = {0, 0, 1.0 * size.width, 1.0 * size.height};
  GError* error = nullptr;
  if (RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                     text.size(), &error)) {
    rsvg_handle_render_document(handle, context.get(), &viewport, &error);
    g_object_unref(handle);
  }
  // One check serves both loading and rendering, as either sets the error, and the handle is
  // released by now.
  if (error) throw FatalError(error->message);
  // Cairo may hold drawing back, so it has to finish before the memory is read directly.
  cairo_surface_flush(surface.get());
  return pixels;
}

std::vector<std::uint32_t> RasteriseView(pugi::xml_node svg, Rect view) {
  const Rect canvas = view.grown(kMargin);
  // This overwrites the SVG's viewBox with the canvas, which is why Draw reads the view
  // beforehand.
  const std::vector<std::uint32_t> whole = Rasterise(svg, canvas);
  std::vector<std::uint32_t> pixels;
  for (int y = kMargin; y < kMargin + view.height(); ++y) {
    // A view 32 wide has a canvas 40 wide, so its first row starts at pixel 4 * 40 + 4 = 164.
    const auto row = std::span(whole).subspan(y * canvas.width() + kMargin, view.width());
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

FatalError StrayColour(std::uint32_t pixel, Point at) {
  char message[96];
  std::snprintf(message, sizeof message,
                "the pixel at (%d, %d) is #%06X%s, which is not in its palette", at.x, at.y,
                pixel & ~kOpaque, pixel >= kOpaque ? "" : " and half clear");
  return FatalError(message);
}

Picture InAttributes(const std::vector<std::uint32_t>& pixels, Rect view, const Paints& paints) {
  Picture picture(view.size());
  std::array<bool, 16> used{};
  std::vector<Point> clear;
  for (int i = 0; i < std::ssize(pixels); ++i) {
    const Point at = {i % view.width(), i / view.width()};
    // Cairo multiplies the colours by the alpha, so a wholly clear pixel is 0 whatever its colour
    // was.
    if (pixels[i] == 0) {
      clear.push_back(at);
      continue;
    }
    // Flipping the alpha bits takes them off an opaque pixel: 0xFFAA0000 becomes 0xAA0000. A half
    // clear one keeps some of them, so it matches no paint and is reported as stray.
    const auto attribute = std::ranges::find(paints, pixels[i] ^ kOpaque) - paints.begin();
    if (attribute == std::ssize(paints)) throw StrayColour(pixels[i], at + view.topLeft());
    picture[at] = static_cast<Colour>(attribute);
    used[attribute] = true;
  }
  if (clear.empty()) return picture;

  // The lowest attribute that no pixel uses stands for clear: with 0, 1 and 3 in use it is 2. A
  // picture without clear pixels has returned already, and may use all 16.
  const auto spare = std::ranges::find(used, false) - used.begin();
  if (spare == std::ssize(used)) {
    const Point at = clear.front() + view.topLeft();
    throw FatalError("all 16 attributes are used, so none is left for the transparent pixel at (" +
                     std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
  }
  picture.transparent = static_cast<Colour>(spare);
  for (const Point at : clear) picture[at] = *picture.transparent;
  return picture;
}

Drawing Draw(pugi::xml_node svg, const Studio& studio, const Palettes& palettes) {
  const Rect view = ViewBox(svg);
  const Paints paints = palettes.Common(svg.attribute("data-palette").value());
  studio.Complete(svg);
  return {.picture = InAttributes(RasteriseView(svg, view), view, paints),
          .paints = paints,
          .forTableScreen = svg.attribute("data-screen").value() == std::string_view("table")};
}

// One record of a sheet as a document of its own, with the sheet's definitions and settings.
pugi::xml_node CutOut(pugi::xml_node record, pugi::xml_document& document) {
  // The copy lives in the caller's document, which must outlast the node returned here.
  pugi::xml_node svg = document.append_copy(record);
  for (const pugi::xml_attribute setting : record.parent().attributes()) {
    // A setting of the record's own goes before the sheet's, so one record can, for example, name
    // another palette.
    if (!svg.attribute(setting.name())) svg.append_copy(setting);
  }
  for (const pugi::xml_node defs : record.parent().children("defs")) svg.append_copy(defs);
  return svg;
}

}  // namespace

std::vector<Drawing> DrawSource(const std::filesystem::path& source, const Studio& studio,
                                const Palettes& palettes) {
  pugi::xml_document document;
  LoadSvg(document, source);
  const pugi::xml_node root = document.document_element();

  std::vector<Drawing> drawings;
  const auto add = [&](pugi::xml_node svg, int record) {
    try {
      drawings.push_back(Draw(svg, studio, palettes));
    } catch (const std::exception& fault) {
      const std::string where = record > 0 ? ", record " + std::to_string(record) : "";
      throw FatalError(source.string() + where + ": " + fault.what());
    }
    drawings.back().source = source;
    drawings.back().picture.record = record;
  };
  // Finds only the direct children of the root; a record nested deeper is not drawn on its own.
  for (const pugi::xpath_node& record : root.select_nodes("svg[@data-record]")) {
    pugi::xml_document own;
    add(CutOut(record.node(), own), record.node().attribute("data-record").as_int());
  }
  // The number comes from the start of the file's name: 12-queen.svg is record 12, while queen.svg
  // gets 0, which no archive accepts.
  if (drawings.empty()) add(root, std::atoi(source.filename().c_str()));
  return drawings;
}

}  // namespace krav::packer
