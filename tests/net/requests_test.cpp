/*
 * Drives the request methods of networkTool against the local test server and compares what
 * arrives there, byte for byte, with the expected method, target and body. A typical test calls
 * one request method, lets settle() carry the exchange through, then reads the server's list of
 * received requests and the record that the answer was decoded into. The records and lists live in
 * networkTool, so results of one request are still there when the next is sent. Later tests cover
 * what must not happen: an injected pair, a key in the log, or a failed or oversized answer being
 * decoded.
 */
#include "platform/equipment_tool.h"
#include "support/online_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// From md5sum: the digest of the first half of the digest of "77dev-ice9frrk117".
const std::string firstStage = "f5acda6fc638b085";
// Holds only for the values that SetUp() assigns to userid, device_no and lan, so changing one of
// those means working out both constants again.
const std::string expectedKey = "85b846ec72a161c020c77d55559e896d";

class Requests : public OnlineTest {
protected:
    // The base is set up first, so that the values assigned here are the ones left standing when a
    // request reads them.
    void SetUp() override {
        OnlineTest::SetUp();
        user().userid = "77";
        // Mixed case matters here: bodies carry the number as written, while the digest behind the
        // key takes it in lower case, "dev-ice9".
        user().device_no = "Dev-ICE9";
        user().lan = "fr";
        // The space shows up unescaped in the TransferData body, "device=Slate 4".
        user().device = "Slate 4";
        user().os = "9.1";
        user().token = "123";
    }

    static NetworkTool& net() { return *networkTool; }
    static UserFields& user() { return networkTool->UserInfo; }
};

// Each row names the path, the call, the exact pairs before the key, and the record to watch.
// Order counts, since the whole body is compared as one string: SetEmail puts its own pair before
// the project, Steps puts it after.
TEST_F(Requests, EachKindSendsItsPairsInOrderAndIsAnswered) {
    const std::string player = "userid=77&device_no=Dev-ICE9&";
    const std::string project = "project=rk117&lan=fr&";
    const std::string invite = server.inviteCodeOf("friend");
    const std::string transfer = server.transferCodeOf("old phone");
    const struct {
        std::string kind;
        std::function<void()> send;
        std::string pairs;
        // A reference, so that the loop resets and reads the live record and not a copy taken when
        // the table was built.
        RequestRoute& record;
        // The state once the answer is in. RecordProgress and Steps stay at "NO" even after an
        // answered exchange, so a poll on their state would never see "YES".
        std::string state = "YES";
    } kinds[] = {
        {"SetUserName", [] { net().requestSetUserName("Ada", "Lane"); },
         player + "firstname=Ada&lastname=Lane&" + project, net().SetUserNameRequest},
        {"SetEmail", [] { net().requestSetEmail("a@b.org"); }, player + "email=a@b.org&" + project,
         net().SetEmailRequest},
        {"CheckResVersion", [] { net().requestCheckResVersion(); }, player + "local_version=0&" + project,
         net().CheckResVersionRequest},
        {"GetNews", [] { net().requestGetNews(); }, player + "last_news_id=0&" + project, net().GetNewsRequest},
        {"RecordProgress", [] { net().requestRecordProgress("3", "1", "12"); },
         player + project + "chapter_id=3&character_story_id=1&line_id=12&", net().RecordProgressRequest, "NO"},
        {"TransferCode", [] { net().requestTransferCode(); }, player + project, net().TransferCodeRequest},
        {"GetInvitation", [] { net().requestGetInvitation(); }, player + project, net().GetInvitationRequest},
        {"InvitationRecord", [&] { net().requestInvitationRecord(invite); },
         player + "invitation_code=" + invite + "&" + project, net().InvitationRecordRequest},
        {"ChapterPrice", [] { net().requestChapterPrice(); }, player + project, net().ChapterPriceRequest},
        {"Unlock", [] { net().requestUnlock("2", "1,2"); }, player + project + "character_id=2&chapter=1,2&",
         net().UnlockRequest},
        {"Steps", [] { net().requestSteps(5); }, player + project + "steps=5&", net().StepsRequest, "NO"},
        {"TransferData",
         [&] {
             // Set just before the call because the request reads the code from this record and
             // takes no argument.
             net().TransferCodeRequest.transferCode = transfer;
             net().requestTransferData();
         },
         "transfercode=" + transfer + "&device=Slate 4&device_no=Dev-ICE9&os=9.1&token=123&" + project,
         net().TransferDataRequest},
    };
    for (const auto& [kind, send, pairs, record, state] : kinds) {
        SCOPED_TRACE(kind);
        record.state = "YES"; // As a late answer leaves it.
        // The state must be "NO" straight after the call, before settle(). Otherwise a poll
        // starting now would take the late "YES" for the answer to this request.
        send();
        EXPECT_EQ(record.state, "NO");
        settle();
        const auto sent = server.requests().back();
        EXPECT_EQ(sent.method + " " + sent.target, "POST /" + kind);
        EXPECT_EQ(sent.body, pairs + "key=" + expectedKey);
        EXPECT_EQ(record.state, state);
    }
    // Checks values decoded during the loop, which later rows have not overwritten. The 1 in
    // share_others comes from the InvitationRecord row, where this player entered the friend's
    // code.
    EXPECT_EQ(net().RecordProgressRequest.code, "200");
    EXPECT_EQ(net().InvitationStatus.share_others, "1");
    EXPECT_EQ(net().GetNewsRequest.items.at(0).lan, "fr");
    EXPECT_EQ(net().chapterPriceList.size(), 4u);
}

// requestUpdataUser() sends nothing, so the second half builds the same request by hand from the
// record's tag, url and method. That runs the decoder on a real server answer.
TEST_F(Requests, UserDataComesFromThePackageButTheServersAnswerDecodesToo) {
    net().requestUpdataUser();
    settle();
    EXPECT_TRUE(server.requests().empty());

    const std::string device = user().device_no;
    // Asked in this player's name beforehand, so that the answer has an unlock to report in
    // unlockList.
    server.ask(device, "Unlock", {{"character_id", "2"}, {"chapter", "1,2"}});
    // Fills requestKey, which the hand-built body below appends; it has to run before that body is
    // put together.
    net().getMd5ForThisProj();
    const RequestRecord& record = net().UpdateUserRequest;
    const std::string pairs = "userid=" + user().userid + "&device_no=" + device + "&project=rk117&lan=fr";
    net().requestData(record.tag, record.url, pairs + "&key=" + net().requestKey, record.method);
    settle();
    EXPECT_EQ(user().share_code, server.inviteCodeOf(device));
    EXPECT_EQ(net().unlockList, (TextMaps{{{"character_id", "2"}, {"chapter", "1,2"}}}));
    EXPECT_EQ(net().getUpdataUser_Characters_len(), 4);
}

// Without escaping, the name would end at "a" and a second pair "key=1" would follow. The
// characters & = + % and the line feed become %26 %3D %2B %25 %0A, while the space and é go out as
// they are. Escaping % itself keeps "%41" from arriving as "A". An empty last name is still sent,
// as "lastname=".
TEST_F(Requests, AValueCannotAddPairs) {
    const std::string name = "a&key=1+%41\n é";
    net().requestSetUserName(name, "");
    settle();
    const auto sent = server.requests().at(0);
    EXPECT_THAT(sent.body, HasSubstr("&firstname=a%26key%3D1%2B%2541%0A é&lastname=&"));
    EXPECT_EQ(sent.fields.at("firstname"), name);
    EXPECT_TRUE(net().SetUserNameRequest.answered());
}

TEST_F(Requests, TheKeyAndTheDeviceNumberThatMakesItStayOutOfTheLog) {
    // Switched on before the capture starts and off again after it ends, so that the setting does
    // not carry over into other tests.
    engine::setVerboseLog(true);
    testing::internal::CaptureStderr();
    const std::string device = equipmentTool->getEquipmentDevice_On();
    net().requestGetInvitation();
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    engine::setVerboseLog(false);
    // Shows that the request really was logged; with an empty log the checks below would pass
    // without proving anything.
    EXPECT_THAT(log, HasSubstr("TAG_GetInvitation completed"));
    // The half digest counts as a secret too, since the key is made from it.
    for (const std::string& secret : {expectedKey, firstStage, device})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Requests, AFailedExchangeReachesNoDecoder) {
    const auto expectUnanswered = [&] {
        net().requestUnlock("1", "1,2");
        settle();
        EXPECT_EQ(net().UnlockRequest.state, "NO");
    };
    // The body alone would decode as a success, so only the status 503 can keep the state at "NO".
    server.answer("/Unlock", R"({"code": "200"})", 503);
    expectUnanswered();
    server.cutOff("/Unlock");
    expectUnanswered();
    EXPECT_TRUE(hostCalls("SystemPopuAndTitle").empty());
}

// Every row sends an answer exactly at a limit, which must be taken, then one just past it, which
// must be refused without touching the list kept from the first.
TEST_F(Requests, AnAnswerBeyondWhatItsKindTakesIsAFailedExchange) {
    using namespace answerBound;
    // The answer, with spaces inside it up to that many bytes.
    const auto padded = [](const std::string& answer, std::size_t bytes) {
        // Drops the closing brace, adds spaces and puts the brace back: {"code": 200} has 13
        // bytes, so for 20 it becomes 12 + 7 + 1. The answer must end in a brace and be no longer
        // than the target, or the unsigned subtraction wraps.
        return answer.substr(0, answer.size() - 1) + std::string(bytes - answer.size(), ' ') + "}";
    };
    // The first entry is written before the loop, so the count has to be at least 1.
    const auto listOf = [](std::size_t count, const std::string& entry) {
        std::string list = "[" + entry;
        for (std::size_t more = 1; more < count; ++more)
            list += "," + entry;
        return list + "]";
    };
    const auto news = [&](std::size_t count) { return R"({"code": 200, "content": )" + listOf(count, "{}") + "}"; };
    const auto apps = [&](std::size_t count) { return R"({"apps": )" + listOf(count, "{}") + "}"; };
    // Splits the entries between two characters, 5 into 2 and 3, so the limit is tested on their
    // sum and not on one character's list.
    const auto catalogue = [&](std::size_t count) {
        const std::string entry = R"({"id": 1, "chapter_id": "e1,e2", "character_story_id": 1})";
        return R"({"code": 200, "content": {"characters": ["1", "2"], "1": )" + listOf(count / 2, entry) +
               R"(, "2": )" + listOf(count - count / 2, entry) + "}}";
    };
    // Stands in for kinds that keep no list; its size is 0 before and after.
    const TextMaps nothingKept;
    const struct {
        std::string path;
        std::function<void()> send;
        PolledState& record;
        const TextMaps& kept;
        // As much as the kind takes, and more.
        std::string whole, beyond;
        // Only the library request reports a refusal as "ERROR", and that state goes with one
        // alert in the host.
        std::string refusedState = "NO";
    } kinds[] = {
        {"/SetEmail", [] { net().requestSetEmail("a@b.org"); }, net().SetEmailRequest, nothingKept,
         padded(R"({"code": 200})", smallBytes), padded(R"({"code": 200})", smallBytes + 1)},
        {"/GetNews", [] { net().requestGetNews(); }, net().GetNewsRequest, net().newsList, padded(news(1), listBytes),
         padded(news(1), listBytes + 1)},
        {"/GetNews", [] { net().requestGetNews(); }, net().GetNewsRequest, net().newsList, news(mostNews),
         news(mostNews + 1)},
        {"/ChapterPrice", [] { net().requestChapterPrice(); }, net().ChapterPriceRequest, net().chapterPriceList,
         catalogue(mostCatalogueEntries), catalogue(mostCatalogueEntries + 1)},
        {"/more/", [] { net().requestLibraryData(LIBRARY_DAMAIN_NAME, APPLE_BUNDLE_ID); }, net().LibraryDataRequest,
         net().libraryApps, apps(mostApps), apps(mostApps + 1), "ERROR"},
        {"/more/", [] { net().requestLibraryData(LIBRARY_DAMAIN_NAME, APPLE_BUNDLE_ID); }, net().LibraryDataRequest,
         net().libraryApps, padded(apps(1), listBytes), padded(apps(1), listBytes + 1), "ERROR"},
    };
    for (const auto& [path, send, record, kept, whole, beyond, refusedState] : kinds) {
        SCOPED_TRACE(path + " of " + std::to_string(beyond.size()) + " bytes");
        server.answer(path, whole);
        send();
        settle();
        EXPECT_EQ(record.state, "YES");

        // A copy, because kept refers to the live list.
        const TextMaps before = kept;
        record.state = "NO";
        server.answer(path, beyond);
        // Clears the recorded host calls, so that the count below belongs to the oversized answer
        // alone.
        forgetEvents();
        send();
        settle();
        EXPECT_EQ(record.state, refusedState);
        EXPECT_EQ(kept.size(), before.size());
        EXPECT_EQ(hostCalls("SystemPopuAndTitle").size(), refusedState == "ERROR" ? 1u : 0u);
    }
    EXPECT_EQ(net().chapterPriceList.size(), mostCatalogueEntries);
}

// Here the space is escaped as well, as %20, and é becomes its two UTF-8 bytes, %C3%A9. The path
// takes the part of the bundle name after its last dot, or the whole name if it has none, so both
// bundles give "reader", while bundleID carries the name in full.
TEST_F(Requests, TheOtherAppsAreAskedForByAnEncodedAddress) {
    user().device = "A&B 4/é";
    for (const std::string bundle : {"example.corvane.reader", "reader"}) {
        net().requestLibraryData("apps.corvane.example", bundle);
        EXPECT_EQ(net().LibraryDataRequest.state, "NO");
        settle();
        const auto sent = server.requests().back();
        EXPECT_EQ(sent.method + " " + sent.target,
                  "GET /more/reader/en/Dev-ICE9/?model=A%26B%204%2F%C3%A9&sysVer=9.1&bundleVer=1.0&bundleID=" + bundle +
                      "&format=json");
        EXPECT_TRUE(net().LibraryDataRequest.answered());
        EXPECT_EQ(net().libraryApps.size(), 3u);
    }
}

// Two ways to fail: a decodable body with status 404, and status 200 with a body that is not JSON.
// Clearing the events in each round makes ElementsAre demand exactly one alert per failure.
TEST_F(Requests, EachFailureOfTheOtherAppsBringsOneAlert) {
    for (const auto& [body, status] : {std::pair{R"({"apps": []})", 404}, {"<html>", 200}}) {
        forgetEvents();
        server.answer("/more/", body, status);
        net().requestLibraryData(LIBRARY_DAMAIN_NAME, APPLE_BUNDLE_ID);
        settle();
        EXPECT_TRUE(net().LibraryDataRequest.failed());
        EXPECT_THAT(hostCalls("SystemPopuAndTitle"),
                    testing::ElementsAre(testing::ElementsAre("Library", "Coming Soon!")));
    }
}

} // namespace
