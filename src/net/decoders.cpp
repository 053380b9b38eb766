// The decoders of the answers that only a server gives.

#include "app/store_keys.h"
#include "engine/log.h"
#include "engine/store.h"
#include "net/answer.h"
#include "net/network_tool.h"

using engine::logInfo;
using json::member;

namespace {

// For the kinds whose answer says no more than that the server has taken the request.
bool readReceipt(const std::string& text, const char* kind, RequestRecord& record, OnError onError) {
    const auto document = openAnswer(text, kind, record, onError);
    if (!document) return false;
    record.notice = strictMember(*document, "notice");
    logInfo("request ", kind, " is ok");
    return true;
}

InvitationFields readInvitation(const json::Value& answer) {
    const json::Value& content = member(answer, "content");
    return {stringMember(content, "share_code"), stringMember(content, "share_num"),
            stringMember(content, "share_others")};
}

NewsItem newsItem(const TextMap& news) {
    return {news.at("id"),     news.at("title"),      news.at("content"),    news.at("image"), news.at("link_url"),
            news.at("expire"), news.at("createtime"), news.at("updatetime"), news.at("lan"),   news.at("news_id")};
}

} // namespace

void NetworkTool::deCodeSetUserName(const std::string& text) {
    if (readReceipt(text, "SetUserName", SetUserNameRequest, OnError::Fail)) {
        SetUserNameRequest.state = RequestState::yes;
    }
}

void NetworkTool::deCodeSetEmail(const std::string& text) {
    if (readReceipt(text, "SetEmail", SetEmailRequest, OnError::Fail)) SetEmailRequest.state = RequestState::yes;
}

// Nothing waits for this answer, so it sets no state.
void NetworkTool::deCodeRecordProgress(const std::string& text) {
    readReceipt(text, "RecordProgress", RecordProgressRequest, OnError::KeepState);
}

void NetworkTool::deCodeGetNews(const std::string& text) {
    constexpr const char* kind = "GetNews";
    const auto document = parseAnswer(text, kind);
    if (!document || holdsMoreThan(member(*document, "content"), answerBound::mostNews, kind)) return;
    if (!readCode(*document, kind, GetNewsRequest, OnError::KeepState)) return;
    GetNewsRequest.notice = strictMember(*document, "notice");
    const TextMaps news = readEntries(
        member(*document, "content"),
        {"id", "title", "content", "image", "link_url", "expire", "createtime", "updatetime", "lan", "news_id"},
        charMember);
    GetNewsRequest.items.clear();
    for (const TextMap& entry : news)
        GetNewsRequest.items.push_back(newsItem(entry));
    append(newsList, news);
    GetNewsRequest.state = RequestState::yes;
}

void NetworkTool::deCodeTransferCode(const std::string& text) {
    const auto document = openAnswer(text, "TransferCode", TransferCodeRequest, OnError::KeepState);
    if (!document) return;
    TransferCodeRequest.notice = strictMember(*document, "notice");
    TransferCodeRequest.transferCode = strictMember(member(*document, "content"), "code");
    TransferCodeRequest.state = RequestState::yes;
    logInfo("request TransferCode is ok");
}

void NetworkTool::deCodeTransferData(const std::string& text) {
    TransferDataRecord& record = TransferDataRequest;
    const auto document = openAnswer(text, "TransferData", record, OnError::KeepState);
    if (!document) return;
    record.notice = strictMember(*document, "notice");
    const json::Value& content = member(*document, "content");
    const json::Value& user = member(content, "userinfo");
    UserInfo.userid = record.userinfo.userid = stringMember(user, "userid");
    UserInfo.firstname = record.userinfo.firstname = stringMember(user, "firstname");
    UserInfo.lastname = record.userinfo.lastname = stringMember(user, "lastname");
    UserInfo.email = record.userinfo.email = stringMember(user, "email");

    engine::Store& store = engine::store();
    store.setString(key::userId, UserInfo.userid);
    // A player who has read nothing brings no place along, and the one stored here stays.
    const auto places = json::entries(member(content, "chaper_record"));
    if (!places.empty() && places.front().IsObject()) {
        store.setString(key::savedCharacter, charMember(places.front(), "character_story_id"));
        store.setString(key::savedChapter, charMember(places.front(), "chapter_id"));
        store.setString(key::savedLine, charMember(places.front(), "line_id"));
    }
    store.flush();
    logInfo("request TransferData is ok");
    record.state = RequestState::yes;
}

void NetworkTool::deCodeGetInvitation(const std::string& text) {
    const auto document = openAnswer(text, "getInvitation", GetInvitationRequest, OnError::KeepState);
    if (!document) return;
    InvitationStatus = readInvitation(*document);
    GetInvitationRequest.state = RequestState::yes;
}

void NetworkTool::deCodeInvitationRecord(const std::string& text) {
    const auto document = openAnswer(text, "invitationRecord", InvitationRecordRequest, OnError::Fail);
    if (!document) return;
    InvitationStatus = readInvitation(*document);
    InvitationRecordRequest.state = RequestState::yes;
}

void NetworkTool::deCodeUnlockData(const std::string& text) {
    const bool unlocked = openAnswer(text, "Unlock", UnlockRequest, OnError::Fail).has_value();
    if (unlocked) logInfo("request Unlock is ok");
    UnlockRequest.state = unlocked ? RequestState::yes : RequestState::error;
}

void NetworkTool::deCodeLibraryData(const std::string& text) {
    constexpr const char* kind = "LibraryData";
    const auto document = parseAnswer(text, kind);
    if (!document) return failLibraryData();
    const json::Value& apps = member(*document, "apps");
    if (holdsMoreThan(apps, answerBound::mostApps, kind)) return failLibraryData();
    libraryApps = readEntries(apps, {"description", "url", "url_scheme", "bundle_id", "icon", "click_callback", "name"},
                              stringMember);
    logInfo("decodelibrary");
    LibraryDataRequest.state = RequestState::yes;
}
