/*
 * Supplies the texts that depend on the device's language, and maps a lead's display name to a
 * script folder. Each language has one constant record with its table code, the leads' names and
 * the phrases around a number or name. The phrase functions pick the record through
 * deviceWording() and wrap their argument, while ordinary sentences come from a property list.
 */
#include "resources/global_language.h"

#include "engine/application.h"
#include "engine/files.h"

#include <array>

using engine::Language;

namespace {

// The fixed texts on either side of a number or a name.
struct Frame {
    const char* before;
    // A phrase that ends with the number leaves this out and gets an empty text, never null.
    const char* after = "";

    // Adds no space of its own, so any space has to be part of the fixed texts.
    std::string around(const std::string& text) const { return before + text + after; }
};

// The leads' display names, in the order of their script folders.
using LeadNames = std::array<const char*, 4>;

constexpr LeadNames latinNames{"Renzo Kagami", "Shion Aoyagi", "Itsuki", "Takuro Mizuse"};

struct Wording {
    // The language's entry in the sentence table.
    const char* code;
    // The position decides the folder, from "c1" to "c4", so every language must list the leads in
    // the same order.
    LeadNames leads;
    Frame readChapter;
    Frame readEnding;
    Frame chapter;
    Frame ending;
    Frame invitation;
};

constexpr Wording english{
    .code = "en",
    .leads = latinNames,
    .readChapter = {"Read Chapter "},
    .readEnding = {"Read ending "},
    .chapter = {"Chapter "},
    .ending = {"Ending "},
    .invitation = {"Check out this awesome story for",
                   " ! If you wanna stay updated on the lastest news and information!"},
};

constexpr Wording french{
    .code = "fr",
    .leads = latinNames,
    .readChapter = {"Lire le chapitre "},
    .readEnding = {"Lire la fin "},
    .chapter = {"Chapitre "},
    .ending = {"Fin "},
    .invitation = {"Regardez cette super histoire de",
                   "! Si vous voulez rester à jour sur les dernières actualités et informations!"},
};

// The code must be spelt as in the sentence table, where it is looked up exactly as it stands
// here.
constexpr Wording japanese{
    .code = "jp",
    .leads = {"加賀美蓮蔵", "青柳紫苑", "伊月", "瑞瀬拓郎"},
    .readChapter = {"第", "章を読みます"},
    .readEnding = {"", "を終えるのを読みなさい"},
    .chapter = {"第", "章"},
    .ending = {"", " を終える"},
    .invitation = {"もし、最新のニュースや情報が欲しければ、", "のすごいストーリーをチェックしてください"},
};

constexpr Wording korean{
    .code = "kr",
    .leads = {"렌조 카가미", "시온 아오야기", "이츠키", "타쿠로 미즈세"},
    .readChapter = {"제", "장 읽기"},
    .readEnding = {"엔딩", "읽기"},
    .chapter = {"제", "장"},
    .ending = {"엔딩 "},
    .invitation = {"최신 속보와 정보를 받으시고 싶다면,", "의 멋진 이야기를 확인하세요! "},
};

constexpr Wording chinese{
    .code = "zh",
    .leads = {"加賀美蓮藏", "青柳詩音", "伊月", "瑞瀨拓郎"},
    .readChapter = {"請閱讀第", "章"},
    .readEnding = {"請閱讀结局"},
    .chapter = {"第", "章"},
    .ending = {"結局 "},
    .invitation = {"為", "來看這個傑出的故事吧!如果你想要持續更新最新消息和最新資訊!"},
};

// Returns a reference to a constant that lives as long as the program. Any language without a
// record of its own reads as English.
const Wording& deviceWording() {
    switch (engine::deviceLanguage()) {
    case Language::French: return french;
    case Language::Japanese: return japanese;
    case Language::Korean: return korean;
    case Language::Chinese: return chinese;
    default: return english;
    }
}

} // namespace

// Reads the table again on each call. A sentence without a translation for this language comes
// back as the English key itself, so a gap in the table still shows readable text.
std::string GlobalLanguage::getCurrentSentenceByEnglish(const std::string& key) {
    engine::PropertyList table = engine::readPropertyList("language.plist");
    const auto& translations = table[key];
    const auto found = translations.find(deviceWording().code);
    return found == translations.end() ? key : found->second;
}

std::string GlobalLanguage::exchangeCharacterName(const std::string& name) {
    // The start-up data holds one name for each character, which need not be in the device's language.
    for (const Wording* wording : {&deviceWording(), &chinese, &english, &japanese, &korean}) {
        // The device's language is tried first. French is missing from the fixed list because it
        // shares the Latin names with English. "伊月" stands in both the Japanese and the Chinese
        // record, but third in each, so either one gives "c3".
        for (std::size_t lead = 0; lead < wording->leads.size(); ++lead) {
            // The name only has to contain the lead's, so extra text around it does no harm.
            if (name.find(wording->leads[lead]) != std::string::npos) return "c" + std::to_string(lead + 1);
        }
    }
    // Empty for a name that matches no lead in these records.
    return "";
}

// The number 3 gives "Read Chapter 3" in English and "請閱讀第3章" in Chinese.
std::string GlobalLanguage::getCurrentChapter(const std::string& number) {
    return deviceWording().readChapter.around(number);
}

std::string GlobalLanguage::readEnding(const std::string& number) {
    return deviceWording().readEnding.around(number);
}

// The short title, without the request to read: "Chapter 3", or "第3章" in Japanese.
std::string GlobalLanguage::Chapter(const std::string& number) {
    return deviceWording().chapter.around(number);
}

std::string GlobalLanguage::ending(const std::string& number) {
    return deviceWording().ending.around(number);
}

std::string GlobalLanguage::inviteByAppName(const std::string& appName) {
    return deviceWording().invitation.around(appName);
}
