#pragma once

#include "server/documents.h"
#include "server/players.h"

#include <mutex>

namespace server {

// The key that vouches for a request of that player.
std::string requestKey(const std::string& userId, const std::string& deviceNumber, const std::string& language,
                       const std::string& project);

// The data server: it takes the app's forms and answers {"code", "notice", "content"}. The code is "200", or "500"
// with the reason as the notice. Any thread may call it.
class DataService {
public:
    // `answersFile` has the content of the kinds that is the same for all players.
    DataService(const std::string& databaseFile, const std::filesystem::path& answersFile);

    // Nothing when there is no such kind of request.
    std::optional<std::string> answer(const std::string& kind, const Fields& form);
    // The one that every installation starts with.
    std::string packagedUserId() const;
    // Of the resource pack on offer.
    std::string packVersion() const;

private:
    using Player = Players::Player;

    std::optional<Json> contentFor(const std::string& kind, const Fields& form);
    void checkKey(const Fields& form);
    Player sender(const Fields& form);
    Json userData(const Player& player);
    Json news(const std::string& language) const;
    Json transfer(const Fields& form);

    const Json commonContent;
    std::mutex mutex;
    Players players;
};

} // namespace server
