/*
 * Answers the app's forms from two sources: a JSON file with the content common to all players,
 * and the database behind Players. Each request passes under one lock through checkKey and then
 * contentFor, and its content is wrapped in an envelope. Helpers throw Refusal for what is wrong
 * with a form, and answer() turns that into a "500" envelope; other exceptions, such as a database
 * failure, pass through answer() to its caller.
 */
#include "server/data_service.h"

#include <md5.h>

#include <algorithm>

namespace server {

namespace {

struct Refusal {
    std::string reason;
};

const std::string& field(const Fields& form, const std::string& name) {
    const auto found = form.find(name);
    if (found == form.end()) throw Refusal{"the request has no " + name};
    return found->second;
}

std::string md5(const std::string& text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
}

std::string envelope(const char* code, const std::string& notice, Json content) {
    Json answer = toJson(Fields{{"code", code}, {"notice", notice}});
    setMember(answer, "content", std::move(content));
    return toText(answer);
}

Json noContent() {
    return toJson(Fields{});
}

} // namespace

// The four texts are joined in this order and lower-cased, then the first 16 hex digits of their
// MD5 are hashed again. User "12", device "AB", language "en" and project "P" start as "12abenp".
std::string requestKey(const std::string& userId, const std::string& deviceNumber, const std::string& language,
                       const std::string& project) {
    std::string identity = userId + deviceNumber + language + project;
    // The byte is taken as unsigned because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::ranges::transform(identity, identity.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return md5(md5(identity).substr(0, 16));
}

DataService::DataService(const std::string& databaseFile, const std::filesystem::path& answersFile)
    : commonContent(readJson(answersFile)), players(databaseFile) {}

std::optional<std::string> DataService::answer(const std::string& kind, const Fields& form) {
    const std::lock_guard lock(mutex);
    try {
        // The key is checked before the kind is looked at, so an unknown kind with a wrong key
        // gets a refusal, not nothing.
        checkKey(form);
        auto content = contentFor(kind, form);
        if (!content) return std::nullopt;
        return envelope("200", "ok", std::move(*content));
    } catch (const Refusal& refusal) {
        return envelope("500", refusal.reason, noContent());
    }
}

std::string DataService::packagedUserId() const {
    return member(member(commonContent, "UpdateUser"), "user_id").GetString();
}

std::string DataService::packVersion() const {
    return member(member(commonContent, "CheckResVersion"), "res_version").GetString();
}

std::optional<Json> DataService::contentFor(const std::string& kind, const Fields& form) {
    // Looks a field up when a kind asks for it, so a form that lacks one is refused here only if
    // its kind needs it.
    const auto value = [&](const char* name) { return field(form, name); };
    if (kind == "ChapterPrice" || kind == "CheckResVersion") return copyOf(member(commonContent, kind));
    if (kind == "GetCharacter") return copyOf(member(member(commonContent, "UpdateUser"), "characters"));
    if (kind == "GetNews") return news(value("lan"));
    if (kind == "UpdateUser") return userData(sender(form));
    if (kind == "TransferCode") return toJson(Fields{{"code", sender(form).at("transfer_code")}});
    if (kind == "TransferData") return transfer(form);
    if (kind == "GetInvitation") return toJson(players.invitationStatus(sender(form)));
    if (kind == "InvitationRecord") {
        const Player guest = sender(form);
        if (!players.acceptInvitation(guest, value("invitation_code"))) {
            throw Refusal{"the code is unknown, your own, or was entered before"};
        }
        return toJson(players.invitationStatus(guest));
    }

    if (kind == "SetUserName") {
        players.setName(sender(form), value("firstname"), value("lastname"));
    } else if (kind == "SetEmail") {
        players.setEmail(sender(form), value("email"));
    } else if (kind == "Steps") {
        players.setSteps(sender(form), value("steps"));
    } else if (kind == "RecordProgress") {
        players.recordProgress(sender(form), value("character_story_id"), value("chapter_id"), value("line_id"));
    } else if (kind == "Unlock") {
        players.unlock(sender(form), value("character_id"), value("chapter"));
    } else {
        return std::nullopt;
    }
    return noContent();
}

void DataService::checkKey(const Fields& form) {
    const std::string& device = field(form, "device_no");
    const auto isSignedBy = [&](const std::string& userId) {
        return field(form, "key") == requestKey(userId, device, field(form, "lan"), field(form, "project"));
    };
    // A form that sends a user id must be signed with that one; the ids below are not tried for
    // it.
    if (form.contains("userid")) {
        if (isSignedBy(form.at("userid"))) return;
    } else {
        // A transfer is signed with a user id that it does not send: the device's player's, or the packaged one.
        const auto player = players.find(device);
        if (isSignedBy(packagedUserId()) || (player && isSignedBy(player->at("user_id")))) return;
    }
    throw Refusal{"the request key is wrong"};
}

// The device number decides who the player is; the user id is stored only when the device is new.
// A form without userid, which checkKey can accept, is refused here.
DataService::Player DataService::sender(const Fields& form) {
    return players.findOrAdd(field(form, "device_no"), field(form, "userid"));
}

Json DataService::userData(const Player& player) {
    Json content = copyOf(member(commonContent, "UpdateUser"));
    for (const char* name : {"user_id", "firstname", "lastname", "steps"}) {
        // An empty column leaves the common content's value in place: a player who has set no
        // firstname gets the file's.
        if (!player.at(name).empty()) setMember(content, name, toJson(player.at(name)));
    }
    setMember(content, "share_code", toJson(player.at("invite_code")));
    setMember(content, "chaper_record", toJson(players.progress(player)));
    setMember(content, "unlock", toJson(players.unlocks(player)));
    return content;
}

Json DataService::news(const std::string& language) const {
    const Json& editions = member(commonContent, "GetNews");
    // A language that the file lacks falls back to "en", which must therefore be there, or
    // member() throws.
    return copyOf(member(editions, editions.HasMember(language) ? language : "en"));
}

Json DataService::transfer(const Fields& form) {
    // This ties the device to the player found, so its later requests reach that player. Going
    // through sender() would instead add a new player for an unknown device.
    const auto player = players.transfer(field(form, "device_no"), field(form, "transfercode"));
    if (!player) throw Refusal{"the transfer code is unknown"};
    Fields user{{"userid", player->at("user_id")}};
    for (const char* name : {"firstname", "lastname", "email"})
        user[name] = player->at(name);

    Json content = noContent();
    setMember(content, "userinfo", toJson(user));
    setMember(content, "chaper_record", toJson(players.progress(*player)));
    return content;
}

} // namespace server
