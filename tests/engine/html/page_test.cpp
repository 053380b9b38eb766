#include "engine/html/page.h"

#include "support/memory_short.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <pthread.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time)
        all += text;
    return all;
}

// A layout that is asked to stop before it begins ends at once, so a page refused with its reason then was refused
// without being laid out again.
TEST(HtmlPage, APageRefusedOnceIsRefusedAgainAtOnceButOnlyForTheSameView) {
    const auto stopped = std::make_unique<std::stop_source>();
    stopped->request_stop();
    for (const auto& [page, reason] : std::vector<std::pair<std::string, std::string>>{
             {repeated("<div style='display:table'>", 4) + repeated("a ", 5000),
              "its tables lack too many of their boxes"},
             {repeated("<table><tr><td>", 5) + "cell", "it nests too many tables"},
             {"<table>" + repeated("<tr><td rowspan=0>a", 1000), "its tables have too many cells"},
         }) {
        SCOPED_TRACE(reason);
        std::string whyNot;
        EXPECT_EQ(HtmlPage::layOut(page, 600, 400, whyNot), nullptr);
        EXPECT_EQ(whyNot, reason);
        EXPECT_EQ(HtmlPage::layOut(page, 600, 400, whyNot, stopped->get_token()), nullptr);
        EXPECT_EQ(whyNot, reason);
        EXPECT_EQ(HtmlPage::layOut(page, 601, 400, whyNot, stopped->get_token()), nullptr);
        EXPECT_EQ(whyNot, "its layout was stopped");
    }

    // A layout that was stopped refuses nothing.
    std::string whyNot;
    EXPECT_EQ(HtmlPage::layOut("<p>words", 600, 400, whyNot, stopped->get_token()), nullptr);
    EXPECT_NE(HtmlPage::layOut("<p>words", 600, 400, whyNot), nullptr);
}

std::string policy(int paragraphs) {
    return "<h1>Privacy</h1>" + repeated("\n  <p>We keep the name that you give and the chapters that you read, and "
                                         "nothing else, for as long as you play.</p>",
                                         paragraphs);
}

// A long policy takes some tens of megabytes to lay out, far more than its text.
TEST(HtmlPage, APageThatNeedsMoreMemoryThanThereIsIsRefusedAndTheAppGoesOn) {
    if (addressesSanitized) GTEST_SKIP() << "the address sanitizer ends a process that runs out of memory";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string longPolicy = policy(2200);
    ASSERT_LT(longPolicy.size(), std::size_t{256} << 10);
    EXPECT_EXIT(
        {
            // Each page's fonts start a thread, which then needs little stack, and takes memory where the rest
            // of the process does.
            pthread_attr_t smallStacks;
            pthread_attr_init(&smallStacks);
            pthread_attr_setstacksize(&smallStacks, std::size_t{1} << 20);
            pthread_setattr_default_np(&smallStacks);
            mallopt(M_ARENA_MAX, 1);
            std::string whyNot;
            // Fonts and the other things that every page needs are made while there is memory.
            if (!HtmlPage::layOut(policy(20), 600, 400, whyNot)) std::_Exit(2);
            // Stacks for the threads to come, which the process keeps once their threads end.
            std::vector<std::thread> threads(4);
            for (std::thread& thread : threads)
                thread = std::thread([] {});
            for (std::thread& thread : threads)
                thread.join();
            auto memoryShort = std::make_unique<MemoryShort>(24 << 20);
            if (!memoryShort->limited) std::_Exit(3);
            const bool refused = !HtmlPage::layOut(longPolicy, 600, 400, whyNot);
            std::fprintf(stderr, "%s\n", whyNot.c_str());
            // A page that memory was short for is not refused once there is more.
            memoryShort.reset();
            const bool shown = HtmlPage::layOut(longPolicy, 600, 400, whyNot) != nullptr;
            std::_Exit(refused && shown ? 0 : 1);
        },
        testing::ExitedWithCode(0), "it needs more memory than there is");
}

} // namespace
