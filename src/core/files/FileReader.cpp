/*
 * Maps a caller's name to one text file in the engine's data folder, and reads or replaces that
 * file whole. Both write methods end in replace, and reading, writing and the existence test take
 * their path from pathOf, so a name leads to the same file each time. The name is walked as UTF-8
 * code points, first to test whether it can stay as it is and, if not, to encode it. No state is
 * kept between calls; the folder is asked of the running engine each time.
 */
#include "core/files/FileReader.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/engine.h"

namespace {

bool isKeptPunctuation(char c) { return c == '#' || c == '_' || c == '-' || c == '.' || c == ','; }

// Letters and digits of any script; the name is UTF-8.
bool isLetterOrDigit(UChar32 c) { return u_isalpha(c) || u_isdigit(c); }

struct CodePoint {
  UChar32 value;
  int32_t begin, end;  // byte range in the name
};

// Calls f once per code point, in order. The byte ranges follow each other without gaps, so
// joining them gives the name back.
template <class F>
void forEachCodePoint(std::string_view name, F&& f) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(name.data());
  const auto length = static_cast<int32_t>(name.size());
  for (int32_t i = 0; i < length;) {
    const int32_t begin = i;
    UChar32 c;
    // The macro moves i past the bytes it has read, which is why the loop header has no step.
    U8_NEXT(bytes, i, length, c);  // a malformed sequence gives c < 0
    f(CodePoint{c, begin, i});
  }
}

bool keepsItsName(std::string_view name) {
  // A single dot passes the character test below, so two in a row must be ruled out here; "a..b"
  // then becomes "a%2E%2Eb".
  if (name.find("..") != std::string_view::npos) return false;
  bool kept = true;
  forEachCodePoint(name, [&](CodePoint cp) {
    if (cp.value < 0) kept = false;
    else if (cp.value < 0x80)
      kept = kept && (isKeptPunctuation(static_cast<char>(cp.value)) || isLetterOrDigit(cp.value));
    else kept = kept && isLetterOrDigit(cp.value);
  });
  return kept;
}

void appendEncoded(std::string& out, std::string_view bytes) {
  static constexpr char hex[] = "0123456789ABCDEF";
  for (unsigned char b : bytes) {
    out += '%';
    out += hex[b >> 4];
    out += hex[b & 0xF];
  }
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// '%' is not a kept character, so it is encoded too ("%25") and an encoded name cannot equal one
// that was kept. Example: "a/b.c" gives "a%2Fb%2Ec".
std::string FileReader::safeFileName(std::string_view name) {
  if (keepsItsName(name)) return std::string(name);
  std::string out;
  forEachCodePoint(name, [&](CodePoint cp) {
    const std::string_view bytes = name.substr(cp.begin, cp.end - cp.begin);
    // The range test comes before the cast to char, since a larger code point cut to one byte
    // could look like a kept mark: U+2023 would turn into 0x23, '#'.
    const bool kept =
        cp.value >= 0 && cp.value != '.' &&
        (isLetterOrDigit(cp.value) || (cp.value < 0x80 && isKeptPunctuation(static_cast<char>(cp.value))));
    if (kept) out += bytes;
    else appendEncoded(out, bytes);
  });
  return out;
}

std::filesystem::path FileReader::pathOf(std::string_view fileName) {
  const engine::Engine* engine = engine::Engine::current();
  if (!engine) throw std::runtime_error("local files need a running engine");
  if (engine->dataPath().empty()) throw std::runtime_error("the platform gives no data folder for local files");
  // The extension is added after the encoding, so its dot is never turned into "%2E".
  return engine->dataPath() / (safeFileName(fileName) + ".txt");
}

void FileReader::WriteString(std::string_view fileName, std::string_view text) {
  std::string content(text);
  content += '\n';
  replace(fileName, content);
}

void FileReader::WriteStringNoLine(std::string_view fileName, std::string_view text) { replace(fileName, text); }

// The one writer of local files: the content goes to a temporary file beside the target, which
// then replaces the target in one rename. A failure removes the temporary file and is raised.
void FileReader::replace(std::string_view fileName, std::string_view content) {
  const std::filesystem::path target = pathOf(fileName);
  // The same folder keeps the rename inside one file system; "a.txt" is first written as
  // "a.txt.tmp".
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  try {
    {
      // The stream lives only in this inner block, so the file is closed before it is renamed or
      // removed.
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!out) throw std::runtime_error("cannot create the local file \"" + target.filename().string() + "\"");
      out.write(content.data(), static_cast<std::streamsize>(content.size()));
      // Pushes the buffered bytes out while the stream can still be tested; an error met only in
      // the destructor would go unnoticed.
      out.flush();
      if (!out) throw std::runtime_error("cannot write the local file \"" + target.filename().string() + "\"");
    }
    std::filesystem::rename(temporary, target);
  } catch (...) {
    // With an error code, a failed removal does not throw, so the caller gets the failure that led
    // here.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

std::string FileReader::ReadString(std::string_view fileName) {
  const std::filesystem::path file = pathOf(fileName);
  std::error_code ec;
  // The error code turns a failed lookup into false, so it ends as NotFound just like a missing
  // file or a folder of that name.
  if (!std::filesystem::is_regular_file(file, ec)) throw NotFound("no local file \"" + file.filename().string() + "\"");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open the local file \"" + file.filename().string() + "\"");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read the local file \"" + file.filename().string() + "\"");
  if (content.starts_with(byteOrderMark)) content.erase(0, byteOrderMark.size());
  return content;
}

// Still throws when pathOf has no engine or folder; only a failed lookup becomes false.
bool FileReader::isExist(std::string_view fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(pathOf(fileName), ec);
}
