/*
 * Keeps players and their devices, invitations, progress and unlocks in SQLite. A device number
 * leads to a player through the devices table, and the row returned carries the id by which the
 * other methods know whose data to touch. The uniqueness rules of the schema do much of the work:
 * REPLACE overwrites by them, and INSERT OR IGNORE with RETURNING shows a clash as no row. Ids
 * travel as text, which the integer columns convert.
 */
#include "server/players.h"

#include <random>
#include <string_view>

namespace server {

namespace {

// This runs whenever a database is opened and leaves existing tables as they are, so a column
// changed here does not reach an old file. Several devices may point to one player. NOCASE lets a
// code match in either case.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        invite_code TEXT NOT NULL UNIQUE COLLATE NOCASE,
        transfer_code TEXT NOT NULL UNIQUE COLLATE NOCASE,
        firstname TEXT, lastname TEXT, email TEXT, steps TEXT);
    CREATE TABLE IF NOT EXISTS devices (
        number TEXT PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players);
    CREATE TABLE IF NOT EXISTS invitations (
        guest INTEGER NOT NULL REFERENCES players,
        host INTEGER NOT NULL REFERENCES players,
        UNIQUE (guest, host));
    CREATE TABLE IF NOT EXISTS progress (
        player INTEGER NOT NULL REFERENCES players,
        character_story_id TEXT, chapter_id TEXT, line_id TEXT,
        update_time TEXT DEFAULT CURRENT_TIMESTAMP,
        UNIQUE (player, character_story_id));
    CREATE TABLE IF NOT EXISTS unlocks (
        player INTEGER NOT NULL REFERENCES players,
        character_id TEXT, chapter TEXT,
        UNIQUE (player, character_id));
)";

std::string randomCode(int length) {
    // Codes are read off one screen and typed into another, so 0, O, 1, I and L are left out.
    constexpr std::string_view characters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::string code;
    while (std::ssize(code) < length)
        code += characters[pick(source)];
    return code;
}

std::optional<Fields> firstOf(const std::vector<Fields>& rows) {
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

} // namespace

Players::Players(const std::string& databaseFile) : database(databaseFile) {
    database.runScript(schema);
}

std::optional<Players::Player> Players::find(const std::string& deviceNumber) {
    return firstOf(
        database.run("SELECT players.* FROM players JOIN devices ON player = id WHERE number = ?", {deviceNumber}));
}

Players::Player Players::findOrAdd(const std::string& deviceNumber, const std::string& userId) {
    if (const auto known = find(deviceNumber)) return *known;
    std::optional<Player> added;
    // A code that is taken adds no row.
    while (!added) {
        // Both codes are drawn anew on each try. When either is taken, RETURNING gives nothing and
        // the loop goes on.
        added = firstOf(database.run(
            "INSERT OR IGNORE INTO players (user_id, invite_code, transfer_code) VALUES (?, ?, ?) RETURNING *",
            {userId, randomCode(3) + "-" + randomCode(3) + "-" + randomCode(3), randomCode(8)}));
    }
    assignDevice(deviceNumber, *added);
    return *added;
}

// An unknown code changes nothing. A known one moves the device to that player; the player it had
// before stays in the table, and the new one keeps its other devices.
std::optional<Players::Player> Players::transfer(const std::string& deviceNumber, const std::string& transferCode) {
    const auto player = firstOf(database.run("SELECT * FROM players WHERE transfer_code = ?", {transferCode}));
    if (player) assignDevice(deviceNumber, *player);
    return player;
}

void Players::assignDevice(const std::string& deviceNumber, const Player& player) {
    // The number is the primary key, so a known device's row is replaced. The values follow the
    // column order of the schema.
    database.run("REPLACE INTO devices VALUES (?, ?)", {deviceNumber, player.at("id")});
}

void Players::setName(const Player& player, const std::string& first, const std::string& last) {
    database.run("UPDATE players SET firstname = ?, lastname = ? WHERE id = ?", {first, last, player.at("id")});
}

void Players::setEmail(const Player& player, const std::string& email) {
    database.run("UPDATE players SET email = ? WHERE id = ?", {email, player.at("id")});
}

void Players::setSteps(const Player& player, const std::string& steps) {
    database.run("UPDATE players SET steps = ? WHERE id = ?", {steps, player.at("id")});
}

// True only when a row was added. An unknown code or the player's own selects no host, and a pair
// already there is ignored: guest 5 entering host 9's code gets true once and then false, but can
// still enter another host's.
bool Players::acceptInvitation(const Player& player, const std::string& inviteCode) {
    constexpr const char* sql = R"(
        INSERT OR IGNORE INTO invitations (guest, host)
        SELECT ?1, id FROM players WHERE invite_code = ?2 AND id != ?1
        RETURNING host)";
    return !database.run(sql, {player.at("id"), inviteCode}).empty();
}

Fields Players::invitationStatus(const Player& player) {
    constexpr const char* sql = R"(
        SELECT invite_code AS share_code,
               (SELECT count(*) FROM invitations WHERE host = id) AS share_num,
               (SELECT count(*) FROM invitations WHERE guest = id) AS share_others
        FROM players WHERE id = ?)";
    // at(0) relies on the player being in the table, which holds for a row from find() or
    // findOrAdd(), as nothing here deletes players.
    return database.run(sql, {player.at("id")}).at(0);
}

void Players::recordProgress(const Player& player, const std::string& story, const std::string& chapter,
                             const std::string& line) {
    // update_time is left out, so the new row takes the current time by default. With story A at
    // rowid 1 and B at 2, a new report for A gets rowid 3, and progress() lists A first.
    database.run("REPLACE INTO progress (player, character_story_id, chapter_id, line_id) VALUES (?, ?, ?, ?)",
                 {player.at("id"), story, chapter, line});
}

std::vector<Fields> Players::progress(const Player& player) {
    // A replaced row gets a new rowid, which orders reports within the same second too.
    return database.run("SELECT character_story_id, chapter_id, line_id, update_time FROM progress WHERE player = ? "
                        "ORDER BY rowid DESC",
                        {player.at("id")});
}

void Players::unlock(const Player& player, const std::string& character, const std::string& endings) {
    // The new text replaces the old one for this character, with no merging, and the row moves to
    // the end of what unlocks() returns.
    database.run("REPLACE INTO unlocks VALUES (?, ?, ?)", {player.at("id"), character, endings});
}

std::vector<Fields> Players::unlocks(const Player& player) {
    return database.run("SELECT character_id, chapter FROM unlocks WHERE player = ? ORDER BY rowid", {player.at("id")});
}

} // namespace server
