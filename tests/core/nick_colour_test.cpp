#include <gtest/gtest.h>

#include "core/widgets/MessageChat.h"

namespace {

// A nick colour is only "#" and six hexadecimal digits: no alpha, no quotes, no names.
TEST(NickColourTest, OnlySixHexDigitsAfterTheHash) {
  for (const char* good : {"#FF0000", "#00ff00", "#aBc123"}) EXPECT_TRUE(MessageChat::isNickColour(good)) << good;
  for (const char* bad :
       {"", "#", "FF0000", "#FF000", "#FF0000FF", "#GG0000", "\"#FF0000\"", "red", "Admin", "#FF00 0"})
    EXPECT_FALSE(MessageChat::isNickColour(bad)) << bad;
}

}  // namespace
