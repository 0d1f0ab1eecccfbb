/*
 * Checks how named texts are stored as .txt files in the engine's data folder and read back.
 * Writes go to a .tmp file beside the target which then takes its place, so a failed write leaves
 * the earlier content readable. Names are escaped before they become file names, which keeps each
 * one directly inside the folder. The tests look at the folder itself as well as at what
 * FileReader returns.
 */
#include "core/files/FileReader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_engine.h"

namespace {

class FileReaderTest : public ::testing::Test {
 protected:
  // Reads the bytes without FileReader, in binary mode, so nothing it does while reading can hide
  // what is on disk.
  std::string rawContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  engine::TestEngine game;
};

TEST_F(FileReaderTest, WritesReplaceTheWholeContent) {
  // WriteString adds a line feed to the text, while WriteStringNoLine stores exactly what it is
  // given.
  FileReader::WriteString("AuthMetod", "x");
  EXPECT_EQ(FileReader::ReadString("AuthMetod"), "x\n");
  FileReader::WriteStringNoLine("AuthMetod", "x");
  EXPECT_EQ(FileReader::ReadString("AuthMetod"), "x");
  FileReader::WriteStringNoLine("AuthMetod", "");
  EXPECT_EQ(FileReader::ReadString("AuthMetod"), "");
  // Writing an empty text leaves an empty file that still exists, unlike a name that was never
  // written, for which ReadString throws.
  EXPECT_TRUE(FileReader::isExist("AuthMetod"));
  EXPECT_EQ(rawContent(game.dataDir() / "AuthMetod.txt"), "");
}

TEST_F(FileReaderTest, MissingFileIsNotFound) {
  EXPECT_FALSE(FileReader::isExist("helpText"));
  EXPECT_THROW(FileReader::ReadString("helpText"), FileReader::NotFound);
}

TEST_F(FileReaderTest, ContentRoundTripsUnchanged) {
  // Mixed line endings, quotes, a backslash, Cyrillic and trailing blank lines would each reveal a
  // text-mode conversion or trimming.
  const std::string text = "Иван \"x\"\\\r\nsecond line\n\n";
  FileReader::WriteStringNoLine("Ivan#12mafiaTeam", text);
  EXPECT_EQ(FileReader::ReadString("Ivan#12mafiaTeam"), text);
}

TEST_F(FileReaderTest, ByteOrderMarkIsDroppedWhenReading) {
  // The literal is split because a hex escape takes every hex digit that follows it: joined, the 0
  // of "0.5" would become part of \xBF.
  std::ofstream(game.dataDir() / "SettingVolume.txt", std::ios::binary) << "\xEF\xBB\xBF"
                                                                           "0.5\n";
  EXPECT_EQ(FileReader::ReadString("SettingVolume"), "0.5\n");
}

TEST_F(FileReaderTest, ReplaceGoesThroughATemporaryFileAndLeavesNoneBehind) {
  FileReader::WriteStringNoLine("DekorStartIvan", "set");
  // A stale temporary file from an earlier crash does not disturb the next write.
  std::ofstream(game.dataDir() / "DekorStartIvan.txt.tmp", std::ios::binary) << "half";
  FileReader::WriteStringNoLine("DekorStartIvan", "again");
  EXPECT_EQ(FileReader::ReadString("DekorStartIvan"), "again");
  // A leftover .tmp file would show up here as a second name.
  for (const auto& entry : std::filesystem::directory_iterator(game.dataDir()))
    EXPECT_EQ(entry.path().filename(), "DekorStartIvan.txt");
}

TEST_F(FileReaderTest, FailedWriteLeavesTheOldContent) {
  FileReader::WriteStringNoLine("Dekor-Ivan-9,2", "4");
  // The temporary file cannot be made: the write fails and the file keeps its content.
  std::filesystem::create_directory(game.dataDir() / "Dekor-Ivan-9,2.txt.tmp");
  EXPECT_ANY_THROW(FileReader::WriteStringNoLine("Dekor-Ivan-9,2", "12"));
  EXPECT_EQ(FileReader::ReadString("Dekor-Ivan-9,2"), "4");
}

TEST_F(FileReaderTest, UnwritableFolderRaises) {
  std::filesystem::remove_all(game.dataDir());
  EXPECT_ANY_THROW(FileReader::WriteString("AuthMetod", "google"));
  // The folder is put back so that the engine ends with its data folder in place.
  std::filesystem::create_directory(game.dataDir());
}

// A name as callers pass it, and the expected file name without the .txt ending.
struct NameCase {
  std::string name;
  std::string onDisk;
};

TEST_F(FileReaderTest, NamesStayInsideTheDataFolder) {
  // An escaped byte becomes % and two uppercase hex digits. The percent sign is escaped too, so
  // "%2F" becomes "%252F" and cannot meet the result of a slash. Valid UTF-8 letters stay as they
  // are, but the lone byte FF becomes "%FF". Dots stay in "v1.2.3" and are escaped in ".." and
  // "x/y.z".
  const std::vector<NameCase> cases = {
      {"Ivan#12", "Ivan#12"},
      {"Dekor-Ivan-9,2", "Dekor-Ivan-9,2"},
      {"Иван_1mirnieTeam", "Иван_1mirnieTeam"},
      {"v1.2.3", "v1.2.3"},
      {"../x", "%2E%2E%2Fx"},
      {"a/b", "a%2Fb"},
      {"..", "%2E%2E"},
      {"a\\b", "a%5Cb"},
      {"a b", "a%20b"},
      {"100%", "100%25"},
      {"%2F", "%252F"},
      {"x/y.z", "x%2Fy%2Ez"},
      {"bad\xFF", "bad%FF"},
      {"Дед/Мороз", "Дед%2FМороз"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileReader::safeFileName(c.name), c.onDisk);
    FileReader::WriteStringNoLine(c.name, c.name);
    EXPECT_EQ(FileReader::ReadString(c.name), c.name);
    EXPECT_TRUE(std::filesystem::is_regular_file(game.dataDir() / (c.onDisk + ".txt")));
  }
  // An unescaped slash would have made a subfolder, which is not a regular file.
  for (const auto& entry : std::filesystem::directory_iterator(game.dataDir()))
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
  // Fewer files than cases would mean that two names share one file or that one landed outside the
  // folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.dataDir()), {}),
            static_cast<std::ptrdiff_t>(cases.size()));
}

}  // namespace
