#pragma once

#include "net/answer_bounds.h"

#include <map>
#include <string>
#include <vector>

// One decoded entry of a list: a character, a chapter, a news item and the like.
using TextMap = std::map<std::string, std::string>;
using TextMaps = std::vector<TextMap>;

// The empty text for a key that the entry lacks.
inline std::string textOf(const TextMap& entry, const std::string& key) {
    const auto found = entry.find(key);
    return found == entry.end() ? "" : found->second;
}

// The states of a request, and of a picture download.
namespace RequestState {
// Idle, on its way, or acted on.
inline constexpr const char* no = "NO";
// The answer has been decoded.
inline constexpr const char* yes = "YES";
inline constexpr const char* error = "ERROR";
} // namespace RequestState

// How far the first-run tutorial has come; for NetworkTool::setSteps.
namespace TutorialStep {
inline constexpr int none = 0;
inline constexpr int readingStarted = 3;
inline constexpr int chapterChoiceShown = 5;
inline constexpr int skipped = 7;
} // namespace TutorialStep

// What a scene polls while it waits for the server.
struct PolledState {
    std::string state;

    bool answered() const { return state == RequestState::yes; }
    bool failed() const { return state == RequestState::error; }
    // True once for each answer: it turns "YES" back into "NO".
    bool takeAnswer() {
        if (!answered()) return false;
        state = RequestState::no;
        return true;
    }
};

// Where a kind of request goes, and the tag by which its answer finds its decoder.
struct RequestRoute : PolledState {
    std::string url;
    std::string method;
    std::string tag;
    // The bytes of the largest answer that the kind takes.
    std::size_t largestAnswer = answerBound::smallBytes;
};

// The head that the kinds share. The records below add each kind's parameters and results.
struct RequestRecord : RequestRoute {
    // Of the last answer; the code "500" marks an error.
    std::string code;
    std::string notice;
};

struct PlayerRecord : RequestRecord {
    std::string userid;
    std::string device_no;
};

struct SetUserNameRecord : RequestRecord {
    std::string firstname;
    std::string lastname;
};

struct SetEmailRecord : PlayerRecord {
    std::string email;
};

struct CheckResVersionRecord : RequestRecord {
    std::string local_version;
    std::string res_version;
    std::string res_url;
};

struct NewsItem {
    std::string id;
    std::string title;
    std::string content;
    std::string image;
    std::string link_url;
    std::string expire;
    std::string createtime;
    std::string updatetime;
    std::string lan;
    std::string news_id;
};

struct GetNewsRecord : RequestRecord {
    std::string last_news_id;
    // Those of the last answer.
    std::vector<NewsItem> items;

    int count() const { return static_cast<int>(items.size()); }
};

struct TransferCodeRecord : PlayerRecord {
    // This device's code from the answer, or the one typed for requestTransferData to send.
    std::string transferCode;
};

struct TransferDataRecord : RequestRecord {
    std::string transfercode;
    std::string device;
    std::string device_no;
    std::string os;
    std::string token;
    std::string lan;
    struct {
        std::string userid;
        std::string firstname;
        std::string lastname;
        std::string email;
    } userinfo;
};

struct InvitationEntryRecord : PlayerRecord {
    std::string invitation_code;
};

// The player and their device.
struct UserFields {
    std::string userid;
    std::string device;
    std::string device_no;
    std::string os;
    std::string token;
    std::string lan;
    std::string firstname;
    std::string lastname;
    std::string email;
    // The invite code of the start-up data.
    std::string share_code;
    // A TutorialStep as decimal text.
    std::string steps;
};

// As the server last reported them.
struct InvitationFields {
    std::string share_code;
    // How many players entered this player's code, and how many codes this player entered.
    std::string share_num;
    std::string share_others;
};
