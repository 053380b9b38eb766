/*
 * Tables of typed and expected text pin down the rules for names, mail addresses and invitation
 * codes.
 */
#include "profile/input_rules.h"

#include <gtest/gtest.h>

// The count includes the feed: in "Ab\ncdef" two characters precede it, so the feed and "c" go,
// leaving "Abdef". Characters count, not bytes, and a leading feed empties the text.
TEST(InputRules, ALineFeedTakesAsManyCharactersWithItAsStoodBefore) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ada", "Ada"},     {"Ada\n", "Ada"},      {"\nAda", ""},
        {"Ada\nLa", "Ada"}, {"Ab\ncdef", "Abdef"}, {"さく\nらんぼ", "さくんぼ"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(withoutLineFeed(typed), kept) << typed;
}

TEST(InputRules, EmailAddresses) {
    for (const char* good : {"a@b.co", "Ada-L_9.x@mail2.com", "...@b.co", "a@b.com.tw"})
        EXPECT_TRUE(isEmailAddress(good)) << good;
    for (const char* bad : {"", "@b.co", "a@B.co", "a@b-c.co", "a@b.c", "a@b.info", "a@b.co.u", "a@b.co.com",
                            "a@b.co.uk.de", "a+b@c.co", " a@b.co", "a@b.co ", "a@b.co\n", "é@b.co"})
        EXPECT_FALSE(isEmailAddress(bad)) << bad;
}

// Nothing after the cut is picked up again: "Aé1" gives "A", not "A1".
TEST(InputRules, ACodeEndsAtTheFirstOtherByte) {
    const std::pair<const char*, const char*> cases[] = {
        {"AB-", "AB"}, {"-A", ""}, {"a1Z", "a1Z"}, {"Aé1", "A"}, {"A B", "A"}, {"", ""},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(leadingCodeCharacters(typed), kept) << typed;
}
