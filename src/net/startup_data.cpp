// The three start-up data files, whose decoders also take the server's answers of the same kinds, and the accessors
// to the characters and their chapters.

#include "app/globals.h"
#include "app/store_keys.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/store.h"
#include "net/answer.h"
#include "net/network_tool.h"
#include "resources/res_manager.h"

using engine::logInfo;
using json::member;

namespace {

constexpr const char* userDataKind = "UpdataUser";
constexpr const char* chapterPriceKind = "chapterPrice";

TextMaps unusableUserData() {
    return {TextMap{{"error", "error"}}};
}

// The entries listed under each character id, in the order of the ids. Nothing when there are more than are kept.
std::optional<TextMaps> readCatalogue(const json::Value& content) {
    std::vector<std::string_view> ids;
    for (const json::Value& id : json::entries(member(content, "characters"))) {
        if (id.IsString()) ids.emplace_back(id.GetString(), id.GetStringLength());
    }
    const auto lists = json::members(content, ids);
    TextMaps catalogue;
    for (const std::string_view id : ids) {
        const json::Value& list = *lists.at(id);
        if (holdsMoreThan(list, answerBound::mostCatalogueEntries, chapterPriceKind, catalogue.size())) return {};
        append(catalogue, readEntries(list, {"id", "chapter_id", "character_story_id", "lan"}, charMember));
    }
    return catalogue;
}

} // namespace

void NetworkTool::duqu() {
    const auto load = [this](const char* path, auto decode, const PolledState& request) {
        (this->*decode)(engine::files().read(path).value_or(""));
        if (!request.answered()) engine::logWarning("the start-up data file ", path, " is missing or damaged");
    };
    load("kvl/UpdateUser.json", &NetworkTool::deCodeUpdataUser, UpdateUserRequest);
    load("kvl/ChapterPrice.json", &NetworkTool::deCodeChapterPrice, ChapterPriceRequest);
    load("kvl/CheckResVersion.json", &NetworkTool::deCodeCheckResVersion, CheckResVersionRequest);
}

void NetworkTool::deCodeUpdataUser(const std::string& text) {
    const auto document = parseAnswer(text, userDataKind);
    if (!document) return;
    UpdateUserRequest.code = charMember(*document, "code");
    logInfo(UpdateUserRequest.code);
    if (UpdateUserRequest.code == errorCode) {
        updateUserJson = "error";
        logInfo("request UpdataUser is error");
        return;
    }

    updateUserJson = UpdateUserRequest.code == "200" ? text : "other";
    UpdateUserRequest.notice = stringMember(*document, "notice");
    const json::Value& content = member(*document, "content");
    UserInfo.firstname = stringMember(content, "firstname");
    UserInfo.lastname = stringMember(content, "lastname");
    UserInfo.userid = stringMember(content, "user_id");
    UserInfo.share_code = stringMember(content, "share_code");
    UserInfo.steps = stringMember(content, "steps");
    engine::store().setString(key::userId, UserInfo.userid);
    engine::store().flush();
    append(unlockList, readEntries(member(content, "unlock"), {"character_id", "chapter"}, stringMember));

    resManager->createFolder();
    UpdateUserRequest.state = RequestState::yes;
    logInfo("request ReadRecord is ok");
}

void NetworkTool::deCodeChapterPrice(const std::string& text) {
    const auto document = parseAnswer(text, chapterPriceKind);
    if (!document) return;
    auto catalogue = readCatalogue(member(*document, "content"));
    if (!catalogue || !readCode(*document, chapterPriceKind, ChapterPriceRequest, OnError::Fail)) return;
    chapterPriceList = std::move(*catalogue);
    ChapterPriceRequest.state = RequestState::yes;
    logInfo("decodechapterPrice");
}

void NetworkTool::deCodeCheckResVersion(const std::string& text) {
    CheckResVersionRecord& record = CheckResVersionRequest;
    const auto document = openAnswer(text, "CheckResVersion", record, OnError::Fail);
    if (!document) return;
    const json::Value& content = member(*document, "content");
    record.notice = strictMember(*document, "notice");
    record.res_url = charMember(content, "res_url");
    record.res_version = charMember(content, "res_version");
    logInfo("request CheckResVersion is ok");
    record.state = RequestState::yes;
}

int NetworkTool::getUpdataUser_Characters_len() const {
    const auto document = parseAnswer(updateUserJson, userDataKind);
    if (!document) return 0;
    return static_cast<int>(json::entries(member(member(*document, "content"), "characters")).size());
}

TextMaps NetworkTool::getUpdataUse_AllCharacters() const {
    const auto document = parseAnswer(updateUserJson, userDataKind);
    if (!document) return unusableUserData();
    return readEntries(member(member(*document, "content"), "characters"),
                       {"id", "name", "avatar", "bgpic", "lan", "character_id", "popup_pic"}, stringMember);
}

TextMaps NetworkTool::getUpdataUse_CharacterForId(const std::string& character_id) const {
    const auto document = parseAnswer(updateUserJson, userDataKind);
    if (!document) return unusableUserData();
    const json::Value& chapters = member(member(*document, "content"), "chapters");
    return readEntries(member(chapters, character_id), {"id", "character_story_id", "chapter_type", "sort"},
                       stringMember);
}

TextMaps NetworkTool::endingEntries(const std::string& character_id) const {
    TextMaps endings;
    for (const TextMap& entry : chapterPriceList) {
        // An entry lists what it covers as "1,2,3" or "e1,e2".
        const bool coversEndings = textOf(entry, "chapter_id").find('e') != std::string::npos;
        if (coversEndings && textOf(entry, "character_story_id") == character_id) endings.push_back(entry);
    }
    return endings;
}
