/*
 * Checks two sets of rules without launching the app: how a story's records are ordered and
 * numbered, and where the items of a strip come to rest. Stories are written as strings of type
 * digits, which records() turns into entries.
 */
#include "navigation/chapter_numbering.h"
#include "navigation/strip_geometry.h"

#include <gtest/gtest.h>

namespace {

// One record for each digit, which is its type. The ids are the letters from "a".
std::vector<ChapterEntry> records(const std::string& types) {
    std::vector<ChapterEntry> entries;
    char id = 'a';
    for (const char type : types)
        entries.push_back({{"id", std::string(1, id++)}, {"chapter_type", std::string(1, type)}});
    return entries;
}

// In "23123" the prologue c comes first, then the chapters a and d, then the endings b and e.
// Without a prologue the first chapter fills its slot as well, so "2323" starts with a twice. In
// "12913" the second prologue and the unknown type 9 drop out.
TEST(ChapterNumbering, OrdersThePrologueSlotThenChaptersThenEndings) {
    const std::pair<const char*, const char*> cases[]{
        {"2323", "aacbd"}, {"23123", "cadbe"}, {"12913", "abe"}, {"", ""}};
    for (const auto& [types, expected] : cases) {
        std::string ids;
        for (const ChapterEntry& entry : orderedChapterList(records(types)))
            ids += entry.at("id");
        EXPECT_EQ(ids, expected) << types;
    }
}

// "2222233" has no prologue, so its seven records take the numbers 1 to 7 and 7 stands. A number
// past the end becomes the count of usable records less one: 9 turns into 6. "11923" has three
// usable records, which gives 2. Negative numbers become 0.
TEST(ChapterNumbering, BringsNumbersBackIntoTheStory) {
    const struct {
        const char* types;
        int number, bounded;
        bool isEnding;
    } cases[]{
        {"2222233", -1, 0, false}, {"2222233", 5, 5, false}, {"2222233", 7, 7, true}, {"2222233", 9, 6, true},
        {"12222233", 6, 6, true},  {"12222233", 8, 7, true}, {"222", 3, 3, false},    {"222", 4, 2, false},
        {"11923", 9, 2, true},     {"", 3, 0, false},
    };
    for (const auto& [types, number, bounded, isEnding] : cases) {
        const ChapterCounts counts = countChapters(records(types));
        EXPECT_EQ(counts.bounded(number), bounded) << types << " at " << number;
        EXPECT_EQ(counts.isEnding(bounded), isEnding) << types << " at " << number;
    }
}

TEST(StripGeometry, RestingPlacesTruncateTowardZeroAndLeadBackToTheirItems) {
    const std::pair<engine::Size, std::vector<int>> cases[]{{{1334, 750}, {409, 161, -86, -334}},
                                                            {{2048, 1536}, {629, 249, -130, -510}}};
    for (const auto& [window, places] : cases) {
        const StripGeometry geometry(window);
        for (int item = 0; item < std::ssize(places); ++item) {
            EXPECT_EQ(geometry.restingX(item), places[item]);
            // The fraction is already lost in the resting place, and the way back must still find
            // the same item.
            EXPECT_EQ(geometry.indexAtRest(static_cast<float>(places[item])), item);
        }
    }
}

} // namespace
