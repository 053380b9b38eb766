#pragma once

#include "server/database.h"

#include <optional>

namespace server {

// Everything the server remembers. A player is a row with the columns id, user_id, invite_code, transfer_code,
// firstname, lastname, email and steps. Every installation has the same user id, so players are told apart by their
// devices' numbers. Codes are found in either case.
class Players {
public:
    using Player = Fields;

    explicit Players(const std::string& databaseFile);

    std::optional<Player> find(const std::string& deviceNumber);
    // A device that is new gets a player of its own.
    Player findOrAdd(const std::string& deviceNumber, const std::string& userId);
    // From now on the device belongs to the player with that transfer code; nothing when there is none.
    std::optional<Player> transfer(const std::string& deviceNumber, const std::string& transferCode);

    void setName(const Player& player, const std::string& first, const std::string& last);
    void setEmail(const Player& player, const std::string& email);
    void setSteps(const Player& player, const std::string& steps);

    // False for the player's own code, an unknown one, and one they have entered before.
    bool acceptInvitation(const Player& player, const std::string& inviteCode);
    // {share_code, share_num, share_others}
    Fields invitationStatus(const Player& player);

    void recordProgress(const Player& player, const std::string& story, const std::string& chapter,
                        const std::string& line);
    // {character_story_id, chapter_id, line_id, update_time} for each story, the one read last first.
    std::vector<Fields> progress(const Player& player);

    void unlock(const Player& player, const std::string& character, const std::string& endings);
    // {character_id, chapter}
    std::vector<Fields> unlocks(const Player& player);

private:
    void assignDevice(const std::string& deviceNumber, const Player& player);

    Database database;
};

} // namespace server
