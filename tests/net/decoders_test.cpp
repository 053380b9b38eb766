/*
 * Feeds server answers, good and broken, to the decoders of NetworkTool and checks the state they
 * leave, the fields and lists they fill and what reaches the store. A launch creates the
 * networkTool that the tests share with the app. The tests on errors and damage run one table of
 * decoders over the same texts and compare a snapshot of the results from before and after.
 */
#include "app/store_keys.h"
#include "net/network_tool.h"
#include "support/app_test.h"

namespace {

// Both arguments go in as raw JSON, so the code can be the number 500 or, with its own quotes, the
// text "500".
std::string answerWith(const std::string& content, const std::string& code = "200") {
    return R"({"code": )" + code + R"(, "notice": "hello", "content": )" + content + "}";
}

class Decoders : public AppTest {
protected:
    // Ties a decoder to the record whose state it sets. The record is a reference into the live
    // networkTool, so build the table after the launch and do not keep it over another one.
    struct Decoder {
        void (NetworkTool::*decode)(const std::string&);
        PolledState& record;
        // The state after the code "500", and after a text that is no JSON object.
        std::string afterError;
        // The default suits the rows that leave it out; the last two rows give "ERROR" instead.
        std::string afterDamage = "NO";

        std::string stateAfter(const std::string& text) const {
            // Clears the state left by an earlier text, so that an old "YES" cannot pass for a new
            // one. A result of "NO" may therefore mean that the decoder did not touch the state.
            record.state = "NO";
            (networkTool->*decode)(text);
            return record.state;
        }
    };

    void SetUp() override { launch(); }
    static NetworkTool& net() { return *networkTool; }

    // The expected states differ from decoder to decoder, so a new decoder needs a row with its
    // own answers to the error code and to damage.
    static std::vector<Decoder> all() {
        return {
            {&NetworkTool::deCodeUpdataUser, net().UpdateUserRequest, "NO"},
            {&NetworkTool::deCodeChapterPrice, net().ChapterPriceRequest, "ERROR"},
            {&NetworkTool::deCodeCheckResVersion, net().CheckResVersionRequest, "ERROR"},
            {&NetworkTool::deCodeSetUserName, net().SetUserNameRequest, "ERROR"},
            {&NetworkTool::deCodeSetEmail, net().SetEmailRequest, "ERROR"},
            {&NetworkTool::deCodeGetNews, net().GetNewsRequest, "NO"},
            {&NetworkTool::deCodeRecordProgress, net().RecordProgressRequest, "NO"},
            {&NetworkTool::deCodeTransferCode, net().TransferCodeRequest, "NO"},
            {&NetworkTool::deCodeTransferData, net().TransferDataRequest, "NO"},
            {&NetworkTool::deCodeGetInvitation, net().GetInvitationRequest, "NO"},
            {&NetworkTool::deCodeInvitationRecord, net().InvitationRecordRequest, "ERROR"},
            {&NetworkTool::deCodeUnlockData, net().UnlockRequest, "ERROR", "ERROR"},
            // The other-apps list has no code.
            {&NetworkTool::deCodeLibraryData, net().LibraryDataRequest, "YES", "ERROR"},
        };
    }

    // std::tuple makes copies here, so a snapshot stays as it was while later decodes change the
    // originals. A decoder that fills another field needs that field added, or the tests will not
    // notice a change to it.
    static auto results() {
        return std::tuple(store().values(), net().UserInfo.userid, net().UserInfo.firstname, net().unlockList,
                          net().chapterPriceList, net().newsList, net().libraryApps, net().InvitationStatus.share_code,
                          net().CheckResVersionRequest.res_version, net().TransferCodeRequest.transferCode);
    }

    static std::string savedPlace() {
        return store().getString(key::savedCharacter) + "/" + store().getString(key::savedChapter) + "/" +
               store().getString(key::savedLine);
    }
};

// The content holds a user id and a share code, which would show up in the results if a decoder
// read on after the error code.
TEST_F(Decoders, TheErrorCodeBringsNoResults) {
    const auto before = results();
    for (const Decoder& decoder : all()) {
        for (const char* code : {"500", R"("500")"}) {
            EXPECT_EQ(decoder.stateAfter(answerWith(R"({"user_id": 9, "share_code": "x"})", code)), decoder.afterError);
        }
    }
    EXPECT_EQ(results(), before);
    EXPECT_EQ(net().SetEmailRequest.code, "500");
    // The answer does carry the notice "hello", but with the error code it is not taken over,
    // while the code is.
    EXPECT_EQ(net().SetEmailRequest.notice, "");
    EXPECT_EQ(net().updateUserJson, "error");
}

TEST_F(Decoders, DamagedTextChangesNothing) {
    // The escaped quote, the accented letter and the nesting give the cuts below different places
    // to fall in.
    const std::string whole = answerWith(R"({"user_id": 9, "userinfo": {"userid": "é\"9"}, "unlock": [{}]})");
    // 100,000 nested arrays could exhaust the stack of a parser that calls itself for each level.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    std::vector<std::string> texts{"",
                                   "null",
                                   "[]",
                                   "7",
                                   R"("200")",
                                   whole + "}",
                                   std::string(3, '\0'),
                                   deep,
                                   answerWith(deep),
                                   answerWith("1e99999999999"),
                                   answerWith("0.00000000000000001e-2147483639")};
    // Takes the first 1, 8, 15 and so on bytes. The whole text is left out because it is valid.
    for (std::size_t length = 1; length < whole.size(); length += 7)
        texts.push_back(whole.substr(0, length));

    const auto before = results();
    const std::string userData = net().updateUserJson;
    // Keeps what the decoders write to stderr out of the test's output; the captured text is
    // dropped.
    testing::internal::CaptureStderr();
    for (const Decoder& decoder : all()) {
        for (const std::string& text : texts)
            EXPECT_EQ(decoder.stateAfter(text), decoder.afterDamage) << text.substr(0, 80);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(results(), before);
    // Compared on its own because results() does not include it. Unlike the error code, damage
    // leaves the last user data in place.
    EXPECT_EQ(net().updateUserJson, userData);
}

TEST_F(Decoders, AMemberOfTheWrongTypeCountsAsAbsent) {
    // An answer with nothing but a good code sets the baseline: what the results look like when
    // the members are absent.
    for (const Decoder& decoder : all())
        decoder.stateAfter(R"({"code": 200})");
    const auto absent = results();
    for (const std::string wrong : {"1.5", "99999999999999999999999", "-1e-9999", "null"}) {
        std::string members;
        for (const char* name : {"user_id", "firstname", "unlock", "characters", "chapters", "res_version", "code",
                                 "userinfo", "chaper_record", "share_code"}) {
            members += std::string(members.empty() ? "{" : ",") + '"' + name + "\": " + wrong;
        }
        // The wrong value stands first for the whole content and then for each member inside it.
        for (const std::string& content : {wrong, members + "}"}) {
            const std::string text = R"({"code": 200, "notice": 1, "apps": 1, "content": )" + content + "}";
            for (const Decoder& decoder : all())
                decoder.stateAfter(text);
            EXPECT_EQ(results(), absent) << text;
            EXPECT_EQ(net().SetEmailRequest.notice, "null");
            EXPECT_TRUE(net().getUpdataUse_AllCharacters().empty() && net().getUpdataUse_CharacterForId("1").empty());
        }
    }
}

// The same two items are decoded twice. The record then holds 2, as it starts afresh, and newsList
// holds 4, with index 3 being the "B" of the second round.
TEST_F(Decoders, NewsReplaceTheRecordsItemsAndAddToTheList) {
    const std::string news =
        answerWith(R"([{"id": 4, "title": "A", "image": "a.jpg", "expire": false}, {"title": "B"}])");
    net().deCodeGetNews(news);
    net().deCodeGetNews(news);
    ASSERT_EQ(net().GetNewsRequest.count(), 2);
    const NewsItem& first = net().GetNewsRequest.items[0];
    // The number 4 becomes the text "4", the boolean turns into an empty text, and the missing
    // link reads "null".
    EXPECT_EQ(std::tie(first.id, first.title, first.image, first.expire, first.link_url),
              std::make_tuple("4", "A", "a.jpg", "", "null"));
    ASSERT_EQ(net().newsList.size(), 4u);
    EXPECT_EQ(net().newsList[3].at("title"), "B");
}

// The first entry of chaper_record gives the place 2/3/14 and the second is ignored. The first
// name stays in memory and does not reach the store.
TEST_F(Decoders, ATransferStoresTheUserIdAndTheFirstPlaceButNoNames) {
    net().deCodeTransferData(answerWith(R"({"userinfo": {"userid": 8, "firstname": "Ada"}, "chaper_record": [
        {"character_story_id": 2, "chapter_id": "3", "line_id": 14}, {"character_story_id": 0}]})"));
    EXPECT_EQ(savedPlace(), "2/3/14");
    EXPECT_EQ(store().getString(key::userId), "8");
    EXPECT_TRUE(store().isFlushed());
    EXPECT_EQ(net().UserInfo.firstname + " " + net().UserInfo.email, "Ada null");
    EXPECT_EQ(store().getString(key::firstName), "");

    // An empty list of records leaves the saved place alone, though the user id still changes.
    net().deCodeTransferData(answerWith(R"({"userinfo": {"userid": 9}, "chaper_record": []})"));
    EXPECT_EQ(savedPlace(), "2/3/14");
    EXPECT_EQ(net().UserInfo.userid, "9");
}

TEST_F(Decoders, UserDataWithAnotherCodeFillsTheFieldsButGivesNoCharacters) {
    net().deCodeUpdataUser(answerWith(R"({"user_id": 77, "firstname": null, "steps": 7, "characters": [{}]})", "201"));
    // Three values joined: "null" for the first name, "7" for the steps and "77" for the stored
    // user id.
    EXPECT_EQ(net().UserInfo.firstname + net().UserInfo.steps + store().getString(key::userId), "null777");
    EXPECT_EQ(net().getUpdataUser_Characters_len(), 0);
    // With a code other than 200 both getters return one entry that says "error" instead of an
    // empty list.
    const TextMaps failure{TextMap{{"error", "error"}}};
    EXPECT_EQ(net().getUpdataUse_AllCharacters(), failure);
    EXPECT_EQ(net().getUpdataUse_CharacterForId("1"), failure);
}

TEST_F(Decoders, ASecondDecodeAddsTheUnlocksAgainButRebuildsTheCatalogue) {
    // The launch decodes this file once and requestUpdataUser does so again, which is why the one
    // unlock appears twice.
    replaceResource("kvl/UpdateUser.json", answerWith(R"({"unlock": [{"character_id": 2, "chapter": "1,2"}],
        "characters": [{"name": "Itsuki", "lan": true}], "chapters": {"5": [{"id": 1, "chapter_type": 2}]}})"));
    // The list of characters sets the order and the choice: "6" comes before "5", "none" has no
    // chapters and "7" is not listed. So the ids are 2 and then 1.
    replaceResource("kvl/ChapterPrice.json", answerWith(R"({"characters": ["6", "none", "5"],
        "5": [{"id": 1, "lan": true}], "6": [{"id": 2}], "7": [{"id": 3}]})"));
    launch();
    net().requestUpdataUser();
    EXPECT_EQ(net().unlockList, TextMaps(2, {{"character_id", "2"}, {"chapter", "1,2"}}));
    ASSERT_EQ(net().chapterPriceList.size(), 2u);
    EXPECT_EQ(net().chapterPriceList[0].at("id"), "2");
    EXPECT_EQ(net().chapterPriceList[1].at("lan"), "");
    // The same true that gives an empty text in the price list gives "null" here.
    EXPECT_EQ(net().getUpdataUse_AllCharacters().at(0).at("lan"), "null");
    EXPECT_EQ(net().getUpdataUse_CharacterForId("5").at(0).at("chapter_type"), "2");
    // A character without chapters gets an empty list, not the error entry.
    EXPECT_TRUE(net().getUpdataUse_CharacterForId("6").empty());
}

TEST_F(Decoders, ADamagedStartUpFileDoesNotKeepTheOthersFromBeingRead) {
    replaceResource("kvl/UpdateUser.json", "");
    // SetUp has already launched once, so a second launch is needed for the empty file to be read.
    launch();
    EXPECT_EQ(net().UpdateUserRequest.state, "NO");
    EXPECT_EQ(net().getUpdataUser_Characters_len(), 0);
    EXPECT_TRUE(net().ChapterPriceRequest.answered() && net().CheckResVersionRequest.answered());
}

} // namespace
