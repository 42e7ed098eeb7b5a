/*
 * Redirects standard error for the length of a scope and checks that complete lines reach the log
 * with a prefix, and that the terminal gets output again afterwards.
 */
#include "engine/core/StderrToLog.h"

#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <unistd.h>

using namespace engine;
using StderrToLogTest = EngineTest;

TEST_F(StderrToLogTest, WhatLibrariesWriteGoesToTheLogLineByLineAndNotToTheTerminal) {
    std::vector<std::string> logged;
    Log::Written().Add(this, [&logged](Log::Level, std::string_view line) { logged.emplace_back(line); });
    testing::internal::CaptureStderr();
    {
        const StderrToLog kept("Library: ");
        std::fputs("ALSA lib pcm.c: Unknown PCM default\n\n", stderr);
        // Bypasses stdio and has no line break, so the descriptor itself must be redirected and
        // the unfinished line logged when the scope ends. The blank line above is dropped.
        const std::string_view written = "AL lib: (EE) no device";
        EXPECT_EQ(write(STDERR_FILENO, written.data(), written.size()), std::ssize(written));
    }
    std::fputs("after\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
    EXPECT_THAT(logged, testing::ElementsAre("Library: ALSA lib pcm.c: Unknown PCM default",
                                             "Library: AL lib: (EE) no device"));
}
