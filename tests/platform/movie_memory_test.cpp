// The movie player's memory: blocks from the movie library's allocator, none for a size of 0,
// and the end of the process with exit code 16 when a request cannot be met.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/movie.h"

namespace vellamore::host {
namespace {

TEST(MovieMemory, BlocksAreHadAndFreedAndASizeOfZeroIsNone) {
    EXPECT_EQ(movie_alloc(0), nullptr);
    void* block = movie_alloc(100000);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 100000); // the whole block is usable
    movie_free(block);
    movie_free(nullptr);
    EXPECT_GT(largest_free_memory(), 100000u);
}

TEST(MovieMemoryDeathTest, ARequestThatCannotBeMetEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(movie_alloc(0xFFFFFFFFu), ::testing::ExitedWithCode(MOVIE_NO_MEMORY_EXIT),
                "  Not enough memory\\.");
    // More than the allocator gives at once (it refuses blocks above 2 GB).
    EXPECT_EXIT(movie_alloc(0xF0000000u), ::testing::ExitedWithCode(MOVIE_NO_MEMORY_EXIT),
                "  Not enough memory\\.");
}

} // namespace
} // namespace vellamore::host
