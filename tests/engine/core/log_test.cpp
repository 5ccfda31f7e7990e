#include "engine/core/log.h"

#include <gtest/gtest.h>

using namespace Engine;

// Lines kept back while a program may still fail to start are printed in order once it has started, and never if it
// has not; listeners hear each line at once either way.
TEST(LogTest, HeldBackLinesArePrintedOnReleaseAndDroppedWithout) {
    Log::SetPrintedLevel(LogLevel::Warning);
    std::string heard;
    const Log::Listener listener([&](LogLevel, std::string_view line) { heard.append(line).append(" "); });
    testing::internal::CaptureStderr();
    {
        Log::HeldBack held;
        Log::Warning("one");
        Log::Info("quiet");
        Log::Error("two");
        EXPECT_EQ(heard, "one quiet two ");
        held.Release();
        Log::Warning("three");
    }
    {
        const Log::HeldBack held;
        Log::Warning("lost");
    }
    Log::Warning("four");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: one\nerror: two\nwarning: three\nwarning: four\n");
    EXPECT_EQ(heard, "one quiet two three lost four ");
}
