#pragma once

#include <string>

// The keys of the persistent store. Besides these, each character's name is the key of their chapter progress.
namespace key {

// The player.
inline constexpr const char* firstName = "firstname";
inline constexpr const char* lastName = "lastname";
inline constexpr const char* firstSetName = "firstSetName";
inline constexpr const char* email = "Email";
inline constexpr const char* userId = "userid";

// The first start.
inline constexpr const char* notFirstOpen = "notFirstOpen";
inline constexpr const char* firstOpenYear = "firstOpenTime_year";
inline constexpr const char* firstOpenMonth = "firstOpenTime_mon";
inline constexpr const char* firstOpenDay = "firstOpenTime_day";

// How often the reader, the home menu and the story chooser have opened.
inline constexpr const char* readerVisits = "loadCount";
inline constexpr const char* homeVisits = "loadCountForHome";
inline constexpr const char* chooserVisits = "loadCount_Choose";

// The reading place: three decimal texts and an int.
inline constexpr const char* savedCharacter = "character_story_id";
inline constexpr const char* savedChapter = "chapter_id";
inline constexpr const char* savedLine = "line_id";
inline constexpr const char* savedBranch = "g_theSelectBranch";
// True makes the next reader play the prologue.
inline constexpr const char* lastReadIsPrologue = "lastReadisPro";

// The text boxes' opacity as decimal text, and an int that is 1 once it has been stored.
inline constexpr const char* boxOpacity = "g_wordBgTransparency";
inline constexpr const char* boxOpacityStatus = "g_wordBgTransparency_status";

inline constexpr const char* resourceVersion = "res_version";
// How often the invite reward has been offered.
inline constexpr const char* rewardOffers = "unlockTiems";

// True once the endings of that catalogue entry are unlocked.
inline std::string commodity(const std::string& entryId) {
    return "commodity" + entryId;
}

} // namespace key
