/*
 * Tests the layer that maps drive-letter paths onto host directories: C: is the data directory,
 * shown as My Saves, and D: is the disc, which refuses writes. Single writes and groups made with
 * Together have to leave the old files whole when they fail, and FinishInterruptedChanges settles
 * what a stopped run left in its step folders. The tests plant files, links and folders through
 * the sandbox, act through Files or Drives, then look at the host side again. The last one covers
 * the line format used for text files.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "common/saves/line_file.h"
#include "support/workbench.h"

namespace krav {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FilesTest : public testing::Test {
 protected:
  // Comes before the references because they are bound into it, and members are initialised in
  // order of declaration.
  Workbench bench;
  Files& files = bench.services().files;
  Drives& drives = bench.services().drives;
  const Sandbox& sandbox = bench.sandbox;
};

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write fails with an error code instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit drops to 4 bytes. An ordinary process could not raise the hard limit
    // again, and the destructor has to restore the old value.
    const rlimit small = {4, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

TEST_F(FilesTest, PathsIgnoreCaseAndCannotLeaveTheirDrive) {
  sandbox.Write("MiXed.TXT", "found");
  sandbox.Write("../outside", "secret");
  EXPECT_EQ(files.ReadFile("c:\\krav\\.\\mixed.txt"), "found");
  // Without a drive letter the name is looked up on the current drive, which starts as D, the
  // disc.
  EXPECT_TRUE(files.FileExists("SHUTDOWN.CHN"));
  // Climbing out with either kind of slash, a host path, another drive letter and an empty path
  // all count as a file that does not exist, not as an error.
  for (const char* path : {"C:\\KRAV\\..\\outside", "C:\\KRAV\\../../outside", "C:\\..\\outside",
                           "/etc/passwd", "E:\\KRAV\\krav.dir", ""}) {
    EXPECT_FALSE(files.FileExists(path)) << path;
  }
  EXPECT_THAT([&] { files.FileExists("C:\\KRAV"); },
              ThrowsMessage<FileError>(HasSubstr("My Saves is damaged: it is a directory")));
  EXPECT_THROW(files.WriteFile("D:\\KRAV\\new", "x"), FileError);
}

TEST_F(FilesTest, EachDriveKeepsItsOwnDirectory) {
  EXPECT_EQ(drives.ChangeDirectory(""), Drives::kPathNotFound);
  EXPECT_EQ(drives.ChangeDirectory("\\NOWHERE"), Drives::kPathNotFound);
  EXPECT_EQ(drives.ChangeDirectory("pictures"), 0);
  EXPECT_EQ(drives.GetDir(), "KRAV\\PICTURES");

  EXPECT_FALSE(drives.SelectDrive(""));
  // Choosing a drive that is not there is accepted, yet D stays current. C then still has its own
  // directory, untouched by the move to PICTURES on D.
  EXPECT_TRUE(drives.SelectDrive("q:"));
  EXPECT_EQ(drives.GetDrive(), 'D');
  EXPECT_TRUE(drives.SelectDrive("c:"));
  EXPECT_EQ(drives.GetDir(), "KRAV");
}

TEST_F(FilesTest, AFullDiskIsReportedAndTheOldFilesStayWhole) {
  sandbox.Write("a", "old a");
  sandbox.Write("b", "old b");
  std::string alone;
  std::string together;
  {
    // The limit holds for the whole process, so the messages are only collected here and compared
    // once it has been lifted.
    const FullDisk full;
    try {
      files.WriteFile("C:\\KRAV\\a", "too long");
    } catch (const FileError& error) {
      alone = error.what();
    }
    try {
      files.Together([&] {
        // This deletion comes before the write that fails, so "old a" can survive only if nothing
        // in the group lands until all of it has succeeded.
        files.DeleteFile("C:\\KRAV\\a");
        files.WriteFile("C:\\KRAV\\b", "too long");
      });
    } catch (const FileError& error) {
      together = error.what();
    }
  }
  EXPECT_THAT(alone, HasSubstr("My Saves/a"));
  EXPECT_THAT(together, HasSubstr("My Saves/b"));
  EXPECT_EQ(sandbox.Read("a") + sandbox.Read("b"), "old aold b");
}

TEST_F(FilesTest, ChangesMadeTogetherAreSeenWithinAndLandAtTheEnd) {
  sandbox.Write("a", "moved");
  files.Together([&] {
    files.WriteFile("C:\\KRAV\\b", files.ReadFile("C:\\KRAV\\a"));
    files.DeleteFile("C:\\KRAV\\a");
    EXPECT_FALSE(files.FileExists("C:\\KRAV\\a"));
    EXPECT_EQ(files.ReadFile("C:\\KRAV\\b"), "moved");
    EXPECT_FALSE(sandbox.has("b"));
  });
  EXPECT_FALSE(sandbox.has("a"));
  EXPECT_EQ(sandbox.Read("b"), "moved");
}

TEST_F(FilesTest, TheNextRunFinishesCommittedChangesAndDropsTheRest) {
  for (const char* folder : {".committed", ".pending"}) {
    create_directory(sandbox.folders().data / folder);
  }
  sandbox.Write("gone.gam", "old");
  // In .committed, a name with .deleted added stands for a deletion, while a plain name is new
  // contents to move into place. What lies in .pending never reached that point and is dropped.
  sandbox.Write(".committed/gone.gam.deleted", "");
  sandbox.Write(".committed/paid.br", "new");
  sandbox.Write(".pending/half.br", "ne");
  FinishInterruptedChanges(sandbox.folders().data);
  EXPECT_FALSE(sandbox.has("gone.gam"));
  EXPECT_EQ(sandbox.Read("paid.br"), "new");
  EXPECT_FALSE(sandbox.has("half.br") || sandbox.has(".pending") || sandbox.has(".committed"));
}

TEST_F(FilesTest, ASaveFollowsNoLinkOutOfTheDataDirectory) {
  namespace fs = std::filesystem;
  const fs::path outside = sandbox.folders().data / "../outside";
  sandbox.Write("../outside", "not the game's");
  // The link sits at a likely temporary name for the save. Writing through it would change the
  // outside file. Afterwards it must be the only .tmp entry, so the saves also leave no temporary
  // of their own.
  fs::create_symlink(outside, sandbox.folders().data / "player1.br.tmp");
  files.WriteFile("C:\\KRAV\\player1.br", "saved");
  files.Together([&] { files.WriteFile("C:\\KRAV\\player1.gam", "saved too"); });
  EXPECT_EQ(ReadHostFile(outside), "not the game's");
  EXPECT_EQ(sandbox.Read("player1.br") + sandbox.Read("player1.gam"), "savedsaved too");
  std::vector<std::string> temporaries;
  for (const auto& entry : fs::directory_iterator(sandbox.folders().data)) {
    if (entry.path().extension() == ".tmp") temporaries.push_back(entry.path().filename());
  }
  EXPECT_THAT(temporaries, testing::ElementsAre("player1.br.tmp"));
}

TEST_F(FilesTest, AnUnfinishedStepThatIsNotTheGamesIsRefused) {
  namespace fs = std::filesystem;
  const fs::path elsewhere = sandbox.folders().data / "../elsewhere";
  fs::create_directory(elsewhere);
  sandbox.Write("../elsewhere/player2.gam", "someone else's");
  // Here the step folder itself is a link. Finishing it would take files from elsewhere into the
  // saves, so the run is refused and both sides stay as they were.
  fs::create_directory_symlink(elsewhere, sandbox.folders().data / ".committed");
  EXPECT_THAT([&] { FinishInterruptedChanges(sandbox.folders().data); },
              ThrowsMessage<FileError>(HasSubstr("My Saves/.committed is damaged")));
  EXPECT_EQ(ReadHostFile(elsewhere / "player2.gam"), "someone else's");
  EXPECT_FALSE(sandbox.has("player2.gam"));
}

TEST_F(FilesTest, LinesAreWrittenInTheHouseFormAndReadStrictly) {
  const std::string path = files.DataFilePath("lines", ".txt");
  // A number ends in a space and starts with one unless a minus takes its place; a fraction below
  // one has no leading zero, and text gets no padding.
  LineWriter().Whole(1415).Whole(-5).Fraction(0.5).Text("Sally").Save(files, path);
  EXPECT_EQ(sandbox.Read("lines.txt"), " 1415 \r\n-5 \r\n .5 \r\nSally\r\n");

  for (const char* contents : {"", "x\n", "5x\n", "nan\n", "1.5\n", "10\n", "1\n2\n"}) {
    sandbox.Write("lines.txt", contents);
    const auto read = [&] {
      // Built inside the lambda so that an error from opening the file counts as well. Most
      // contents fail in Whole, 10 for being above 9; "1\n2\n" passes it and fails in ExpectEnd.
      LineReader lines(files, path);
      lines.Whole(0, 9);
      lines.ExpectEnd();
    };
    EXPECT_THAT(read, ThrowsMessage<FatalError>(HasSubstr("My Saves/lines.txt"))) << contents;
  }
}

}  // namespace
}  // namespace krav
