/*
 * Plays several devices against one TestServer and judges it by its answers: the code of a
 * request, the invitation counters and the user data. A device name stands for a player, and state
 * builds up from request to request, so the order of calls within a test matters. The server is a
 * member of the fixture, so no test sees the players of another.
 */
#include "net/answer.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::HasSubstr;

class DataServer : public testing::Test {
protected:
    // Gives just the code, as text, which is "200" for an accepted request and "500" for a refused
    // one in these tests.
    std::string codeOf(const std::string& device, const std::string& kind, const TestServer::Fields& fields) {
        return stringMember(json::parseObject(server.ask(device, kind, fields)).value(), "code");
    }

    std::string enter(const std::string& device, const std::string& code) {
        return codeOf(device, "InvitationRecord", {{"invitation_code", code}});
    }

    // "invited/entered"
    std::string counters(const std::string& device) {
        const json::Document answer = json::parseObject(server.ask(device, "GetInvitation")).value();
        return stringMember(answer["content"], "share_num") + "/" + stringMember(answer["content"], "share_others");
    }

    // The chapter is fixed, so two places differ by story and line only.
    void read(const std::string& device, const std::string& story, const std::string& line) {
        server.ask(device, "RecordProgress", {{"character_story_id", story}, {"chapter_id", "1"}, {"line_id", line}});
    }

    TestServer server;
};

std::string lowerCase(std::string code) {
    // The letter is taken as unsigned char because std::tolower() is undefined for negative values
    // other than EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

TEST_F(DataServer, AnInvitationCountsOnceForBothPlayers) {
    const std::string code = server.inviteCodeOf("host");
    EXPECT_THAT(code, testing::MatchesRegex("[A-Z0-9]{3}-[A-Z0-9]{3}-[A-Z0-9]{3}"));
    EXPECT_EQ(enter("guest", lowerCase(code)), "200");
    EXPECT_EQ(enter("other guest", code), "200");

    // The guest has already entered a code and the host may not enter their own. Neither attempt
    // may show in the counters at the end, where the host stands at 2 for the two guests.
    EXPECT_EQ(enter("guest", code), "500");
    EXPECT_EQ(enter("host", code), "500");
    // "%" would match everything in an SQL LIKE, and the quote would end a string literal in a
    // query put together from text. Both must be treated as mere unknown codes.
    for (const char* unknown : {"000-000-000", "", "%", "' OR 1 --"})
        EXPECT_EQ(enter("stranger", unknown), "500");
    EXPECT_EQ(counters("host") + " " + counters("guest") + " " + counters("stranger"), "2/0 0/1 0/0");
}

TEST_F(DataServer, AWrongKeyOrAMissingPairIsRefusedAndChangesNothing) {
    const std::string transfer = server.transferCodeOf("host");
    const std::string invite = server.inviteCodeOf("host");
    EXPECT_EQ(codeOf("guest", "InvitationRecord", {{"invitation_code", invite}, {"key", "0"}}), "500");
    EXPECT_EQ(codeOf("guest", "TransferData", {{"transfercode", transfer}, {"key", ""}}), "500");
    // Here the key is left alone and the e-mail itself is missing.
    EXPECT_EQ(codeOf("guest", "SetEmail", {}), "500");
    EXPECT_EQ(counters("host"), "0/0");
    // A transfer that had gone through would have given the guest the host's invitation code, as
    // the next test shows for a good one.
    EXPECT_NE(server.inviteCodeOf("guest"), invite);
}

TEST_F(DataServer, ATransferBringsThePlayerAlongWithTheLatestPlaceFirst) {
    server.ask("old", "SetUserName", {{"firstname", "Ada \"'"}, {"lastname", "Lane"}});
    server.ask("old", "SetEmail", {{"email", "a@b.org"}});
    server.ask("old", "Unlock", {{"character_id", "3"}, {"chapter", "1,2"}});
    read("old", "0", "5");
    read("old", "2", "6");
    read("old", "0", "7");
    read("someone else", "1", "8");
    // A refused code must not keep the same device from using a good one next.
    EXPECT_EQ(codeOf("new", "TransferData", {{"transfercode", "0"}}), "500");

    const json::Document answer =
        json::parseObject(
            server.ask("new", "TransferData", {{"transfercode", lowerCase(server.transferCodeOf("old"))}}))
            .value();
    const json::Value& user = answer["content"]["userinfo"];
    EXPECT_EQ(stringMember(user, "firstname") + stringMember(user, "email"), "Ada \"'a@b.org");
    EXPECT_EQ(readEntries(answer["content"]["chaper_record"], {"line_id"}, stringMember),
              (TextMaps{TextMap{{"line_id", "7"}}, TextMap{{"line_id", "6"}}}));
    EXPECT_EQ(server.inviteCodeOf("new"), server.inviteCodeOf("old"));
    // Asks again as the new device, to see that the unlocked chapters belong to it and were not
    // just part of the transfer's answer.
    EXPECT_THAT(server.ask("new", "UpdateUser"), HasSubstr(R"("unlock":[{"chapter":"1,2","character_id":"3"}])"));
}

} // namespace
