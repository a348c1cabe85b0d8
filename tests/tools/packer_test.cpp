/*
 * Runs the packer as a separate process on a small drawing and checks both the archive it writes
 * and what it says when it refuses. Each run works in the data directory of a sandbox.
 */
#include <gmock/gmock.h>

#include "services/picture_format.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace krav {
namespace {

using testing::HasSubstr;

Finished Pack(const Sandbox& sandbox, const std::string& output, const std::string& svg) {
  sandbox.Write("2_source.svg", svg);
  return Shell("cd " + Quoted(sandbox.folders().data) + " && " +
               Quoted(KRAV_BUILD "/tools/krav-pack") + " --output " + output + " 2_source.svg");
}

TEST(Packer, DrawsGridsAndDithersInTheNamedPaletteIntoTheirRecord) {
  const Sandbox sandbox;
  const Finished run =
      Pack(sandbox, "chips.img", R"svg(<svg viewBox="10 20 3 2" data-palette="table">
      <grid x="10" y="20" colours="s=#FAA k=#000">s.k</grid>
      <path d="M10 21h2v1h-2z" fill="url(#mix-050-FFF)"/></svg>)svg");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string archive = sandbox.Read("chips.img");
  // Two records of 900 bytes; the picture is decoded from the second.
  ASSERT_EQ(archive.size(), 2 * 900U);

  using enum Colour;
  const Picture picture = DecodePicture(archive.substr(900)).value();
  EXPECT_EQ(picture.transparent, Blue);
  // The grid's row s.k gives the first three and the mixed fill the next two. The dot and the last
  // place, which nothing paints, come out in the transparent colour.
  EXPECT_THAT(std::vector(picture.pixels().begin(), picture.pixels().end()),
              testing::ElementsAre(LightCyan, Blue, Black, Green, White, Blue));
}

TEST(Packer, RefusesWhatTheGameCouldNotShow) {
  // Places are given in the drawing's own coordinates: in the first case the view starts at 5, 5
  // and the complaint names 6, 5.
  const std::pair<const char*, const char*> kCases[] = {
      {R"(<svg viewBox="5 5 2 2"><path d="M6 5h1v1H6z" fill="#FAA"/></svg>)", "(6, 5) is #FFAAAA"},
      {R"(<svg viewBox="0 0 1 1" data-palette="table title"><path d="M0 0h1v1H0z" fill="#0A0"/></svg>)",
       "#00AA00"},
      {R"(<svg viewBox="0 0 60 60"/>)", "do not fit a record of 900"},
      {R"(<svg viewBox="0 0 1 1"><use href="#nonesuch"/></svg>)", "no #nonesuch"},
      {"<svg>\n<g></svg>", "2_source.svg:2"}};
  for (const auto& [svg, complaint] : kCases) {
    // A new sandbox each time, so that no archive from another case can be found at the end.
    const Sandbox sandbox;
    const Finished run = Pack(sandbox, "chips.img", svg);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("2_source.svg"));
    EXPECT_THAT(run.output, HasSubstr(complaint));
    EXPECT_FALSE(sandbox.has("chips.img"));
  }
}

}  // namespace
}  // namespace krav
