// Reading the notice file: its three kinds of lines, its fields and its code page.
#include <gtest/gtest.h>

#include <string>

#include "net/NoticeFile.h"

namespace wendrup {
namespace {

const QString kVersion = QStringLiteral("1.1.9.7");
const QString kHome = QStringLiteral("http://home.example");

NoticeFile Read(const std::string& bytes, const QString& version = kVersion) {
  return ReadNoticeFile(QByteArrayView(bytes.data(), bytes.size()), version, kHome);
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(NoticeFile, NoticeLines) {
  struct Case {
    std::string file;
    std::vector<NoticeEntry> expected;
  };
  const Case cases[] = {
      {"N|text|http://l/\n", {{"text", "http://l/"}}},
      // An address loses the CR of a CR LF and trailing blanks.
      {"N|text|http://l/\r\nN|b|c \t\r\n", {{"text", "http://l/"}, {"b", "c"}}},
      // An empty link needs two "|"; a single trailing "|" leaves two fields.
      {"N|text||\nN|lost|\n", {{"text", ""}}},
      {"N|a|b|extra|fields\n", {{"a", "b"}}},
      // Texts are kept as they are; an address keeps its leading blanks.
      {"N| spaced \r| kept \n", {{" spaced \r", " kept"}}},
      // Too few fields, other second characters, other cases: ignored.
      {"N|only\nN\nNx|a|b\nn|a|b\n\n|N|a|b\n", {}},
      // The text ends at the first zero byte.
      {std::string("N|a|b\n\0N|c|d\n", 13), {{"a", "b"}}},
      {"\xB0\xF8\xC1\xF6|x\nN|\xB0\xF8\xC1\xF6|l", {{U("공지"), "l"}}},
      // Syllables only CP949 has (EUC-KR would drop the lead byte and give "c").
      {"N|\x8C\x63\x94\xEE|l", {{U("똠뷁"), "l"}}},
      // Bytes that start no character become U+FFFD; reading goes on.
      {"N|a\x81 b\xFF|l\nN|c|d\xB0", {{U("a\uFFFD b\uFFFD"), "l"}, {"c", U("d\uFFFD")}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.file).notices, c.expected) << c.file;
}

TEST(NoticeFile, TablesHoldTenEntries) {
  std::string file;
  for (int i = 0; i < 12; ++i) {
    file += "N|n" + std::to_string(i) + "|l\n";
    file += "A|p" + std::to_string(i) + "|l|" + std::to_string(i) + "\n";
  }
  const NoticeFile read = Read(file);
  ASSERT_EQ(read.notices.size(), 10u);
  ASSERT_EQ(read.banners.size(), 10u);
  EXPECT_EQ(read.notices.back().text, "n9");
  EXPECT_EQ(read.banners.back(), (BannerEntry{"p9", "l", 9}));
}

TEST(NoticeFile, BannerLines) {
  struct Case {
    std::string file;
    std::vector<BannerEntry> expected;
  };
  const Case cases[] = {
      {"A|http://p/a.gif|http://l/|25\n", {{"http://p/a.gif", "http://l/", 25}}},
      // Seconds are read the C way: the CR ends the number.
      {"A|p|l|25\r\n", {{"p", "l", 25}}},
      {"A|p|l|  -15x\nA|p|l|+7", {{"p", "l", -15}, {"p", "l", 7}}},
      {"A|p|l|abc\nA|p|l|\t\n", {{"p", "l", 0}, {"p", "l", 0}}},
      {"A|p|l|99999999999\n", {{"p", "l", 2147483647}}},
      {"A|p||5\n", {{"p", "", 5}}},
      {"A|http://p/a.gif \t|http://l/ \r|5\r\n", {{"http://p/a.gif", "http://l/", 5}}},
      {"A|p|l|\nA|p|l\nAA|p|l|1\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.file).banners, c.expected) << c.file;
}

TEST(NoticeFile, VersionLines) {
  struct Case {
    const char* name;
    std::string file;
    QString version;
    bool update;
    std::optional<QString> download;
  };
  const Case cases[] = {
      {"running version listed", "V|1.1.9.6,1.1.9.7|http://dl/s.exe\n", kVersion, false,
       "http://dl/s.exe"},
      {"newer version, no address: home page", "V|1.1.9.8\n", kVersion, true, kHome},
      {"the CR spoils the last version", "V|1.1.9.6,1.1.9.7\r\n", kVersion, true, kHome},
      {"the address loses its CR", "V|1.1.9.7|http://dl/\r\n", kVersion, false, "http://dl/"},
      {"and trailing blanks", "V|1.1.9.8|http://dl/ \t \r\n", kVersion, true, "http://dl/"},
      {"compared ignoring case", "V|1.1.9.7B|http://dl/\n", "1.1.9.7b", false, "http://dl/"},
      {"trailing comma", "V|1.1.9.7,|x\n", kVersion, false, "x"},
      {"empty versions", "V||x\n", kVersion, true, "x"},
      {"too few fields", "V|\nV\n", kVersion, false, std::nullopt},
      {"each V line in turn", "V|1.1.9.8|http://a/\nV|1.1.9.7|http://b/\n", kVersion, true,
       "http://b/"},
      {"no V line", "N|a|b\n", kVersion, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const NoticeFile read = Read(c.file, c.version);
    EXPECT_EQ(read.update_available, c.update) << c.name;
    EXPECT_EQ(read.download_url, c.download) << c.name;
  }
}

}  // namespace
}  // namespace wendrup
