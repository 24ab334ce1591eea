// xmlfile_test.cpp -- the number rules, the refusal of files that are not sound XML, and files that
// read the same once written back.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/xmlfile.h"

namespace {

TEST(XmlNumbers, IntegersFollowAtoiAndSaturate) {
  struct Case { const char* text; int32_t want; };
  const Case cases[] = {
      {"12.7", 12},       {"100.9", 100},      {"-40", -40},        {"x1", 0},
      {"", 0},            {"  \t\n+7px", 7},   {"- 5", 0},          {"-0", 0},
      {"2147483647", INT32_MAX},               {"2147483648", INT32_MAX},
      {"-2147483648", INT32_MIN},              {"-2147483649", INT32_MIN},
      {"999999999999999999999999", INT32_MAX}, {"0x10", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(xmlfile::parseInt(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(xmlfile::parseInt(nullptr), 0);
}

TEST(XmlNumbers, RealsFollowAtofAndSaturate) {
  struct Case { const char* text; float want; };
  const Case cases[] = {
      {"612.5", 612.5f}, {"", 0.0f},        {"3abc", 3.0f},       {" -2.25e1", -22.5f},
      {"1e400", FLT_MAX}, {"-1e400", -FLT_MAX}, {"1e39", FLT_MAX}, {"abc", 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(xmlfile::parseReal(c.text), c.want) << '"' << c.text << '"';
}

TEST(XmlNumbers, MissingAttributesReadAsZero) {
  TiXmlElement e("Block");
  e.SetAttribute("positionX", "41");
  EXPECT_EQ(xmlfile::readInt(&e, "positionX"), 41);
  EXPECT_EQ(xmlfile::readInt(&e, "positionY"), 0);
  EXPECT_EQ(xmlfile::readReal(&e, "radius"), 0.0f);
}

std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<Baby>";
  for (int i = 0; i < depth; ++i) text += "</Baby>";
  return text;
}

TEST(XmlParse, RefusesWhatIsNotSoundXml) {
  struct Case { std::string text; const char* reason; };
  const Case cases[] = {
      {"", "empty"},
      {" \r\n\t", "empty"},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a text file"},
      {"<Blocks><Block positionX=\"1\" />", "not well-formed"},
      {"<Blocks><Block positionX=\"1", "not well-formed"},
      {"<Skorvin", "not well-formed"},
      {"just words", "not well-formed"},
      {nested(100000), "nested"},
      {nested(xmlfile::maxNesting + 1), "nested"},
      // A declaration's values are written back unescaped: these would not read again.
      {"<?xml version='\"1.0\" standalone=\"no\" ?>\n<Save level=\"3\" />", "declaration"},
      {"<?xml version=\"1.0\" encoding=\"&quot;\" ?><Save />", "declaration"},
      {"<Save><?xml version=\"1?>\" ?></Save>", "declaration"},
  };
  for (const Case& c : cases) {
    TiXmlDocument doc;
    std::string why;
    EXPECT_FALSE(xmlfile::parse(c.text, doc, why)) << c.text.substr(0, 40);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

// TinyXML ends a parse at top-level text without an error: the rest of the file would go unread
// and unsaid. The file is refused, where it stopped is named, and the whole nodes before it stay
// for a caller that keeps what it can; a node cut short by an error goes, since a value cut short
// reads as another number.
TEST(XmlParse, AParseThatStopsEarlyIsRefusedAndKeepsTheWholeNodesBeforeIt) {
  struct Case { std::string text; const char* where; int kept; };
  const std::string head = "<Save level=\"6\" />\n<LevelTime time=\"5\" />\n";
  const std::string tail = "<LevelTime time=\"7\" />\n";
  const Case cases[] = {
      {head + "oops\n" + tail, "text outside any element at line 3, column 1", 2},
      {head + "  \xEF\xBB\xBF" + tail, "text outside any element at line 3, column 3", 2},
      {head + "\x1A" + tail, "text outside any element at line 3", 2},
      {head + "&amp;" + tail, "text outside any element at line 3", 2},
      {head + "<LevelTime time=\"12", "not well-formed", 2},
      {head + "<LevelTime time=\"12\" /", "not well-formed", 2},
      {"<Save level=\"6\">\n" + tail, "not well-formed", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TiXmlDocument doc;
    std::string why;
    EXPECT_FALSE(xmlfile::parse(c.text, doc, why));
    EXPECT_NE(why.find(c.where), std::string::npos) << why;
    int kept = 0;
    for (TiXmlElement* e = doc.FirstChildElement(); e; e = e->NextSiblingElement()) ++kept;
    EXPECT_EQ(kept, c.kept);
    if (c.kept == 2) {
      EXPECT_STREQ(doc.FirstChildElement("LevelTime")->Attribute("time"), "5");
    }
    EXPECT_FALSE(doc.Error());
  }
}

// `count` tiny elements, or elements of `perElement` attributes each.
std::string markup(int count, int perElement = 0) {
  std::string text;
  for (int i = 0; i < count;) {
    text += "<a";
    for (int a = 1; a <= perElement && i < count; ++a, ++i) text += " a" + std::to_string(a) + "=''";
    text += "/>";
    if (perElement == 0) ++i;
  }
  return text;
}

// Each piece of markup costs the parser memory, and each attribute of an element a look through
// the others: a file of tiny pieces must take neither gigabytes nor hours.
TEST(XmlParse, RefusesMoreMarkupThanAnyLevelHolds) {
  const int most = xmlfile::maxMarkup, wide = xmlfile::maxAttributes;
  // Equals signs in a quoted value are no attributes.
  const std::string quoted = "<a v=\"" + std::string(2 * wide, '=') + "\" />";
  struct Case { std::string text; const char* refusal; };
  const Case cases[] = {
      {markup(most), nullptr},
      {markup(most + 1), "elements and attributes"},
      {markup(wide, wide), nullptr},
      {markup(wide + 1, wide + 1), "more than 100 attributes"},
      {quoted, nullptr},
      // Elements and attributes count alike: a hundredth of the limit in elements of 99
      // attributes is within it.
      {markup(most / 100 * 99, 99), nullptr},
      {markup(most / 100 * 99 + 1000, 99), "elements and attributes"},
  };
  for (const Case& c : cases) {
    TiXmlDocument doc;
    std::string why;
    EXPECT_EQ(xmlfile::parse(c.text, doc, why), c.refusal == nullptr) << c.text.substr(0, 40) << why;
    if (c.refusal) {
      EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    }
  }
}

// The document as xmlfile::save prints it.
std::string printed(TiXmlDocument& doc) {
  char* data = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&data, &size);
  doc.SaveFile(stream);
  std::fclose(stream);
  std::string text(data, size);
  std::free(data);
  return text;
}

// Every element's name and attributes, in document order.
std::string attributes(const TiXmlNode* parent) {
  std::string all;
  for (const TiXmlNode* node = parent->FirstChild(); node; node = node->NextSibling()) {
    if (const TiXmlElement* e = node->ToElement()) {
      all += std::string("<") + e->Value();
      for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        all += std::string(" ") + a->Name() + "=" + a->Value();
      }
      all += ">" + attributes(e);
    }
  }
  return all;
}

// Read as UTF-8 (after a byte-order mark or a declaration naming UTF-8 or no encoding), TinyXML
// steps over a character by its lead byte alone: a broken one swallowed the quote after it, so the
// first case, an unquoted value ending in one, read well but not once written back quoted. Text
// that is not UTF-8 is read byte by byte and must read the same after a save.
TEST(XmlParse, TextThatIsNotUtf8ReadsTheSameOnceWrittenBack) {
  struct Case { std::string text; const char* element; const char* attribute; const char* value; };
  const Case cases[] = {
      {"<?xml version=\"1.0\" ?>\n<LevelTime level=\xde\xdd\xec\xec time=\"9\" />", "LevelTime",
       "time", "9"},
      {"\xEF\xBB\xBF<Save level=\"3\xff\" />", "Save", "level", "3\xff"},
      {"<?xml version=\"1.0\" encoding=\"utf-8\" ?><Save level=\"\xc3 3\" />", "Save", "level",
       "\xc3 3"},
      {"<?xml version=\"1.0\" ?><Save level=\"\xed\xa0\x80\" />", "Save", "level", "\xed\xa0\x80"},
      {"<?xml version=\"1.0\" ?><Save level=\"\xc0\xa2\" />", "Save", "level", "\xc0\xa2"},
      {"<?xml version=\"1.0\" ?><Save level=\"3\" />\n<LevelTime time=\"8\" note=\"\xf1\" />",
       "LevelTime", "time", "8"},
      {"<?xml version=\"1.0\" ?><Save note=\"caf\xc3\xa9 \xf0\x9f\x98\x80\" />", "Save", "note",
       "caf\xc3\xa9 \xf0\x9f\x98\x80"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Save note=\"caf\xe9\" />", "Save", "note",
       "caf\xe9"},
      {"<Save note=\"caf\xe9\" />", "Save", "note", "caf\xe9"},
  };
  for (const Case& c : cases) {
    TiXmlDocument doc;
    std::string why;
    ASSERT_TRUE(xmlfile::parse(c.text, doc, why)) << c.text << why;
    ASSERT_NE(doc.FirstChildElement(c.element), nullptr) << c.text;
    EXPECT_STREQ(doc.FirstChildElement(c.element)->Attribute(c.attribute), c.value) << c.text;
    TiXmlDocument again;
    ASSERT_TRUE(xmlfile::parse(printed(doc), again, why)) << c.text << why;
    EXPECT_EQ(attributes(&again), attributes(&doc)) << c.text;
  }
}

TEST(XmlParse, ReadsSeveralTopLevelElementsWithAMarkQuotesCommentsAndWindowsLines) {
  const std::string text =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='no' ?>\r\n"
      "<!-- a > b -->\r\n<Blocks><Block note=\"a > b /\" /></Blocks>\r\n"
      "<Skorvin positionX=\"5\" />" + nested(xmlfile::maxNesting - 1);
  TiXmlDocument doc;
  std::string why;
  ASSERT_TRUE(xmlfile::parse(text, doc, why)) << why;
  ASSERT_NE(doc.FirstChildElement("Blocks"), nullptr);
  EXPECT_STREQ(doc.FirstChildElement("Blocks")->FirstChildElement("Block")->Attribute("note"),
               "a > b /");
  EXPECT_EQ(xmlfile::readInt(doc.FirstChildElement("Skorvin"), "positionX"), 5);
}

}  // namespace
