#include "engine/files.h"
#include "engine/unfinished_files.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int rounds = 200;

std::string picture(int round) {
    return std::to_string(round) + std::string(64 << 10, 'p');
}

// Another copy of the app writes a picture again and again while this one launches, and clears leftovers, as often as
// it can; every write of the other must end whole under its name. Without the engine, whose threads a fork would
// leave without their owners.
TEST(UnfinishedFiles, AWriteThatAnotherCopyIsMakingIsLeftAloneByALaunch) {
    const TempFolder folder;
    const fs::path own = folder / "kvl", file = own / "res" / "picture.png";
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        alarm(60);
        int failed = 0;
        for (int round = 0; round < rounds; ++round)
            failed += engine::writeFile(file, picture(round)) ? 0 : 1;
        _exit(failed);
    }
    int status = 0, launches = 0;
    while (waitpid(writer, &status, WNOHANG) == 0) {
        engine::clearUnfinishedWritesBelow(own);
        ++launches;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "writes disturbed, over " << launches << " launches";
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("picture.png"));
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), picture(rounds - 1));
}

} // namespace
