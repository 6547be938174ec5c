#include "Misc/CommandLine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

TEST(CommandLine, TextFromGetOutlivesLaterChanges)
{
	const FString Original(FCommandLine::Get());
	FCommandLine::Set(TEXT("-first -map=Harbour"));
	const TCHAR* First = FCommandLine::Get();
	FCommandLine::Append(TEXT("-log"));
	const TCHAR* Appended = FCommandLine::Get();
	FCommandLine::Set(TEXT("-second"));
	EXPECT_STREQ(First, "-first -map=Harbour");
	EXPECT_STREQ(Appended, "-first -map=Harbour -log");
	EXPECT_STREQ(FCommandLine::Get(), "-second");

	// Readers on another thread always see one whole line while it is replaced. The first line
	// is in place before the reader starts, so it never sees the one before.
	FCommandLine::Set(TEXT("-a -b"));
	std::atomic<bool> bStop{false};
	std::atomic<int32> Torn{0};
	std::thread Reader([&bStop, &Torn]
	{
		while (!bStop.load())
		{
			const std::string Line(FCommandLine::Get());
			Torn += (Line != "-a -b" && Line != "-c -d") ? 1 : 0;
		}
	});
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		FCommandLine::Set(Index % 2 ? TEXT("-a -b") : TEXT("-c -d"));
	}
	bStop.store(true);
	Reader.join();
	EXPECT_EQ(Torn.load(), 0);
	FCommandLine::Set(*Original);
}
