#pragma once

#include "engine/http.h"
#include "net/json.h"
#include "net/records.h"

#include <cstdint>
#include <memory>
#include <utility>

// The server client, and the holder of what the server and the start-up data files deliver. A request sets its
// record's state to "NO" and returns at once; the answer's decoder fills the record and sets the state, which the
// scene that asked polls. Main thread only.
class NetworkTool {
public:
    // Also fills the configuration strings. Runs at load, before the engine does.
    NetworkTool();

    std::string dataServerUrl;
    std::string resServerUrl;
    std::string projectCode;
    std::string requestKey;

    RequestRecord UpdateUserRequest;
    SetUserNameRecord SetUserNameRequest;
    SetEmailRecord SetEmailRequest;
    CheckResVersionRecord CheckResVersionRequest;
    GetNewsRecord GetNewsRequest;
    PlayerRecord RecordProgressRequest;
    TransferCodeRecord TransferCodeRequest;
    TransferDataRecord TransferDataRequest;
    RequestRecord GetCharacterRequest;
    PlayerRecord GetInvitationRequest;
    InvitationEntryRecord InvitationRecordRequest;
    PlayerRecord ChapterPriceRequest;
    PolledState LibraryDataRequest;
    RequestRecord UnlockRequest;
    RequestRoute StepsRequest;

    UserFields UserInfo;
    InvitationFields InvitationStatus;

    // {character_id, chapter}
    TextMaps unlockList;
    // The whole user data document, or "error" or "other".
    std::string updateUserJson;
    // The keys are the fields of NewsItem.
    TextMaps newsList;
    // {id, chapter_id, character_story_id, lan}
    TextMaps chapterPriceList;
    // {description, url, url_scheme, bundle_id, icon, click_callback, name}
    TextMaps libraryApps;

    // Sends nothing: it decodes the three start-up data files before it returns.
    void requestUpdataUser();
    void requestSetUserName(const std::string& firstname, const std::string& lastname);
    void requestSetEmail(const std::string& email);
    void requestCheckResVersion();
    void requestGetNews();
    void requestRecordProgress(const std::string& chapter_id, const std::string& character_story_id,
                               const std::string& line_id);
    void requestTransferCode();
    // Sends the code held in TransferCodeRequest.
    void requestTransferData();
    void requestGetInvitation();
    void requestInvitationRecord(const std::string& invitation_code);
    void requestChapterPrice();
    void requestUnlock(const std::string& character_id, const std::string& chapter);
    void requestLibraryData(const std::string& domain, const std::string& bundleId);
    void requestSteps(int steps);

    // Recomputes requestKey.
    void getMd5ForThisProj();
    // A longer answer than `largestAnswer` bytes is a failed exchange.
    void requestData(const std::string& tag, const std::string& url, const std::string& body, const std::string& method,
                     std::size_t largestAnswer = answerBound::smallBytes);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    // Without usable user data the count is 0 and each list is the single entry {"error": "error"}.
    int getUpdataUser_Characters_len() const;
    // {id, name, avatar, bgpic, lan, character_id, popup_pic}
    TextMaps getUpdataUse_AllCharacters() const;
    // {id, character_story_id, chapter_type, sort}
    TextMaps getUpdataUse_CharacterForId(const std::string& character_id) const;
    // That character's entries of chapterPriceList that cover endings, in catalogue order.
    TextMaps endingEntries(const std::string& character_id) const;

    // Reads and decodes the start-up data files.
    void duqu();
    void deCodeUpdataUser(const std::string& text);
    void deCodeChapterPrice(const std::string& text);
    void deCodeCheckResVersion(const std::string& text);
    void deCodeSetUserName(const std::string& text);
    void deCodeSetEmail(const std::string& text);
    void deCodeGetNews(const std::string& text);
    void deCodeRecordProgress(const std::string& text);
    void deCodeTransferCode(const std::string& text);
    void deCodeTransferData(const std::string& text);
    void deCodeGetInvitation(const std::string& text);
    void deCodeInvitationRecord(const std::string& text);
    void deCodeLibraryData(const std::string& text);
    void deCodeUnlockData(const std::string& text);

    // A string as it is, a whole number as by intToString, anything else as "null".
    static std::string deCodeJsonValueToString(const json::Value& value);
    // The same, but a boolean is "", an array "kArrayType" and an object "kObjectType".
    static std::string deCodeJsonValueToChar(const json::Value& value);

    // A negative int is written as its unsigned 32-bit value.
    static std::string intToString(std::uint32_t number);
    // The number that the text begins with, or 0. One that is too large gives the nearest int.
    static int stringToint(const std::string& text);
    static std::unique_ptr<char[]> stringToChar(const std::string& text);
    static std::string charToStrng(const char* characters);
    // In memory only.
    void setSteps(int step);
    // Today as yyyymmdd. Until the first start is over it also stores the date.
    static int getcurrTime();

private:
    using Form = std::vector<std::pair<std::string, std::string>>;

    void configure(RequestRoute& record, const std::string& kind,
                   std::size_t largestAnswer = answerBound::smallBytes) const;
    void identifyPlayer(PlayerRecord& record) const;
    Form playerForm(const Form& beforeProject = {}, const Form& afterLanguage = {}) const;
    Form deviceForm(const std::string& firstName, const std::string& firstValue) const;
    std::string signedBody(const Form& form);
    void send(RequestRoute& record, const Form& form);
    void failLibraryData();
};
