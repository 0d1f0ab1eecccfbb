#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Small text files in the persistent data folder: "<folder>/<name>.txt", UTF-8 without a byte-order
// mark. Every write replaces the whole file atomically, so a crash never leaves half a file.
// Names built from outside input (a nick) are encoded so that they cannot leave the folder.
class FileReader {
 public:
  // Reading a file that does not exist.
  class NotFound : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Replaces the content by text and one line feed.
  static void WriteString(std::string_view fileName, std::string_view text);
  // Replaces the content by text exactly.
  static void WriteStringNoLine(std::string_view fileName, std::string_view text);
  // The whole content, line breaks included (a leading byte-order mark is dropped).
  // Throws NotFound for a missing file.
  static std::string ReadString(std::string_view fileName);
  static bool isExist(std::string_view fileName);

  // The file name used on disk for a name, without ".txt": a name made only of letters, digits and
  // "#_-.," that holds no ".." stays as it is; in any other name every other character (and every
  // '.') becomes "%XX" per UTF-8 byte.
  static std::string safeFileName(std::string_view fileName);
  // The full path of a file: the running engine's data folder. Throws std::runtime_error when
  // there is no engine or it has no data folder.
  static std::filesystem::path pathOf(std::string_view fileName);

 private:
  static void replace(std::string_view fileName, std::string_view content);
};
