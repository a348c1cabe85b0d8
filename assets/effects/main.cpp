// krav-foley FOLDER: writes every sound effect as NAME.f64, its bare samples.
#include <cstdio>
#include <fstream>
#include <string>

#include "recipes.h"

namespace {

// Writes the doubles as they lie in memory, with no header. The flush makes a late write error
// show in the result, and a file that did not open fails here too.
bool Write(const std::string& path, const std::vector<double>& samples) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(double)));
  return file.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace krav::foley;
  if (argc != 2) {
    std::fputs("usage: krav-foley FOLDER\n", stderr);
    return 2;
  }
  for (const auto recipes : {TableEffects, MachineEffects, TravelEffects, AudienceEffects}) {
    for (const Clip& clip : recipes()) {
      const std::string path = std::string(argv[1]) + "/" + clip.name + ".f64";
      // The folder must exist already, as ofstream does not create it. The first failure ends the
      // run and leaves the earlier files in place.
      if (!Write(path, clip.wave.samples())) {
        std::perror(path.c_str());
        return 1;
      }
    }
  }
}
