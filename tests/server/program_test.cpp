/*
 * Runs the real server program as a child process and talks to it over HTTP. ServerProcess starts
 * it and learns its address from the first line it prints; requests go to that address, and end()
 * stops it and gives the exit code. The tests rely on this to restart the program on the same port
 * and database, to see it fail to start, and to see which files it serves.
 */
#include "server/site.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

// A run of corvane-server, from a working directory that has nothing to do with the build.
class ServerProcess {
public:
    // Returns once the program has printed its first line or closed its output. An origin that
    // stays empty means that it ended without announcing an address.
    ServerProcess(const std::string& port, const std::string& database) {
        const std::string program = server::defaultFilesFolder().replace_filename("corvane-server");
        int output[2];
        if (pipe(output) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start " + program);
        if (id == 0) {
            dup2(output[1], STDOUT_FILENO);
            if (chdir("/") == 0)
                execl(program.c_str(), "server", "--port", port.c_str(), "--db", database.c_str(), nullptr);
            // Reached only when chdir() or execl() failed. _exit() skips the exit handlers and
            // buffered output that the child has copied from the test program.
            _exit(127);
        }
        // While the parent holds a writing end, read() would never report the end of the output,
        // and a program that fails without a word would block the loop.
        close(output[1]);
        for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';)
            origin += letter;
        close(output[0]);
    }
    ~ServerProcess() {
        if (id != 0) end();
    }

    // The exit code; -1 when the signal killed it.
    int end() {
        // One that has failed by itself may not have ended quite yet.
        if (!origin.empty()) kill(id, SIGTERM);
        int status = 0;
        // The id is cleared as it is waited for, so the destructor does not end the process a
        // second time after a test has called end().
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string port() const { return origin.substr(origin.rfind(':') + 1); }
    httplib::Response get(const std::string& path) const { return responseOf(httplib::Client(origin).Get(path)); }
    httplib::Response post(const std::string& path, const httplib::Params& form) const {
        return responseOf(httplib::Client(origin).Post(path, form));
    }

    std::string origin;

private:
    // A request that got no response at all becomes a default one, so that a test fails on a
    // comparison instead of reading an empty result.
    static httplib::Response responseOf(const httplib::Result& result) {
        return result ? *result : httplib::Response();
    }

    pid_t id = 0;
};

class ServerProgram : public testing::Test {
protected:
    TempFolder folder;
    // Must stay below the folder, since members are initialised in the order of their declaration.
    const std::string database = folder / "players.db";
};

TEST_F(ServerProgram, ItEndsCleanlyAndKnowsItsPlayersAfterARestart) {
    const httplib::Params form{{"userid", "1"},
                               {"device_no", "phone"},
                               {"lan", "en"},
                               {"project", "rk117"},
                               {"key", server::requestKey("1", "phone", "en", "rk117")}};
    // Port 0 lets the system choose a free one, which is then read from the origin.
    ServerProcess first("0", database);
    EXPECT_THAT(first.origin, testing::StartsWith("http://127.0.0.1:"));
    const std::string invitation = first.post("/GetInvitation", form).body;
    EXPECT_THAT(invitation, HasSubstr("share_code"));
    EXPECT_EQ(first.post("/NoSuchKind", form).status, 404);
    EXPECT_THAT(first.post("/GetInvitation", {}).body, HasSubstr(R"("code":"500")"));
    EXPECT_EQ(first.end(), 0);

    // The first process has been waited for, so its port can be taken again. The same body from
    // the same database shows that the player was stored and not created anew.
    ServerProcess second(first.port(), database);
    EXPECT_EQ(second.origin, first.origin);
    EXPECT_EQ(second.post("/GetInvitation", form).body, invitation);
}

TEST_F(ServerProgram, ItFailsOnATakenPortOrAnUnusableDatabase) {
    ServerProcess running("0", database);
    // The first process must still be running here, as it is what holds the port.
    EXPECT_EQ(ServerProcess(running.port(), database).end(), 1);
    EXPECT_EQ(ServerProcess("0", folder / "absent/players.db").end(), 1);
}

TEST_F(ServerProgram, ItServesItsPublicFilesAndNoOthers) {
    ServerProcess running("0", database);
    const httplib::Response privacy = running.get("/privacy/");
    EXPECT_THAT(privacy.body, HasSubstr("<h1>Privacy"));
    EXPECT_EQ(privacy.get_header_value("Content-Type"), "text/html; charset=utf-8");
    // "%2e%2e" is ".." once decoded, so the check must hold after decoding too. The last path
    // names the database by its full place on the disk.
    const std::string paths[] = {"/", "/pictures", "/../answers.json", "/news/%2e%2e/%2e%2e/answers.json",
                                 "/" + database};
    for (const std::string& path : paths)
        EXPECT_EQ(running.get(path).status, 404) << path;
}

} // namespace
