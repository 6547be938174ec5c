/*
 * Covers the list of timed debug messages drawn on screen: adding with or without a key, expiry
 * through Tick(), removal, clearing, and the return value that says whether a line is news. Tests
 * work on local lists and mostly compare the texts in stored order. The process-wide list is
 * touched once and cleared again afterwards.
 */
#include "CoreMinimal.h"
#include "Logging/OnScreenMessages.h"

#include <gtest/gtest.h>

namespace OnScreenMessagesTestPrivate
{
TArray<FString> Texts(const FOnScreenDebugMessages& Messages)
{
	TArray<FString> Result;
	for (const FOnScreenDebugMessage& Message : Messages.GetMessages())
	{
		Result.Add(Message.Text);
	}
	return Result;
}
}

TEST(OnScreenMessages, KeyedMessagesReplaceInPlaceAndUnkeyedAlwaysAdd)
{
	FOnScreenDebugMessages Messages;
	// A key of -1 means no key, so the same text added twice below makes two lines.
	Messages.AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("first"));
	Messages.AddOnScreenDebugMessage(7, 5.f, FColor::Green, TEXT("health 100"));
	Messages.AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("first"));
	// The final false puts this line at the bottom instead of on top. The key needs more than 32
	// bits, so narrowing it anywhere would make the lookup below fail.
	Messages.AddOnScreenDebugMessage(uint64(1) << 40, 5.f, FColor::Blue, TEXT("big key"), false);
	EXPECT_EQ(OnScreenMessagesTestPrivate::Texts(Messages), TArray<FString>({TEXT("first"), TEXT("health 100"), TEXT("first"), TEXT("big key")}));

	Messages.Tick(4.f);
	Messages.AddOnScreenDebugMessage(7, 2.f, FColor::Yellow, TEXT("health 80"), true, FVector2D(2.0, 2.0));
	const TArray<FOnScreenDebugMessage> Shown = Messages.GetMessages();
	ASSERT_EQ(Shown.Num(), 4);
	EXPECT_EQ(Shown[1].Text, TEXT("health 80"));
	EXPECT_EQ(Shown[1].Key, 7u);
	EXPECT_EQ(Shown[1].DisplayColor, FColor::Yellow);
	EXPECT_FLOAT_EQ(Shown[1].TimeRemaining, 2.f);
	EXPECT_DOUBLE_EQ(Shown[1].TextScale.X, 2.0);
	EXPECT_FALSE(Shown[0].HasKey());
	EXPECT_TRUE(Messages.OnScreenDebugMessageExists(7));
	EXPECT_TRUE(Messages.OnScreenDebugMessageExists(uint64(1) << 40));
	EXPECT_FALSE(Messages.OnScreenDebugMessageExists(8));
	// This is the no-key value, so it must not be found even though two unkeyed lines are present.
	EXPECT_FALSE(Messages.OnScreenDebugMessageExists(static_cast<uint64>(INDEX_NONE)));
}

TEST(OnScreenMessages, TickDropsExpiredMessages)
{
	FOnScreenDebugMessages Messages;
	Messages.AddOnScreenDebugMessage(-1, 1.f, FColor::White, TEXT("short"));
	Messages.AddOnScreenDebugMessage(-1, 3.f, FColor::White, TEXT("long"));
	// With a time of 0 the line is still listed until the next tick, long enough to be drawn once.
	Messages.AddOnScreenDebugMessage(2, 0.f, FColor::White, TEXT("one frame"));
	EXPECT_EQ(Messages.Num(), 3);

	Messages.Tick(0.5f);
	EXPECT_EQ(OnScreenMessagesTestPrivate::Texts(Messages), TArray<FString>({TEXT("long"), TEXT("short")}));
	EXPECT_FLOAT_EQ(Messages.GetMessages()[0].TimeRemaining, 2.5f);
	// "short" had 0.5 left and reaches exactly 0, which already counts as expired.
	Messages.Tick(0.5f);
	EXPECT_EQ(OnScreenMessagesTestPrivate::Texts(Messages), TArray<FString>({TEXT("long")}));
	Messages.Tick(5.f);
	EXPECT_EQ(Messages.Num(), 0);
}

TEST(OnScreenMessages, RemoveAndClear)
{
	FOnScreenDebugMessages Messages;
	Messages.AddOnScreenDebugMessage(1, 5.f, FColor::White, TEXT("a"));
	Messages.AddOnScreenDebugMessage(2, 5.f, FColor::White, TEXT("b"));
	Messages.AddOnScreenDebugMessage(-1, 5.f, FColor::White, TEXT("c"));

	Messages.RemoveOnScreenDebugMessage(1);
	// Removing by the no-key value must not sweep away unkeyed lines, so "c" stays.
	Messages.RemoveOnScreenDebugMessage(static_cast<uint64>(INDEX_NONE));
	EXPECT_EQ(OnScreenMessagesTestPrivate::Texts(Messages), TArray<FString>({TEXT("c"), TEXT("b")}));

	Messages.ClearOnScreenDebugMessages();
	EXPECT_EQ(Messages.Num(), 0);

	// This list is shared by the whole process, so it is cleared below to keep the line out of
	// other tests.
	FOnScreenDebugMessages::Get().AddOnScreenDebugMessage(-1, 1.f, FColor::White, TEXT("global"));
	EXPECT_EQ(FOnScreenDebugMessages::Get().GetMessages().Last().Text, TEXT("global"));
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
}

TEST(OnScreenMessages, AddTellsWhetherTheTextIsNew)
{
	FOnScreenDebugMessages Messages;
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("hit")));
	// Unkeyed lines are always new, even with the same text.
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(-1, 5.f, FColor::Red, TEXT("hit")));
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(3, 5.f, FColor::Red, TEXT("speed 10")));
	// The same keyed text posted again (every frame, say) only restarts its time.
	EXPECT_FALSE(Messages.AddOnScreenDebugMessage(3, 5.f, FColor::Green, TEXT("speed 10")));
	// Texts are compared with case, so the capital S makes this news. The colour change just above
	// did not.
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(3, 5.f, FColor::Green, TEXT("Speed 10")));
	// Once gone, a keyed line is new again.
	Messages.Tick(6.f);
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(3, 5.f, FColor::Green, TEXT("Speed 10")));
	EXPECT_EQ(Messages.Num(), 1);
}

// A readout redrawn every frame posts its lines for a single frame (no positive time): each runs
// out at the tick and comes back unchanged, which is no news; a changed text is.
TEST(OnScreenMessages, SingleFrameLinesPostedEveryFrameAreNewOnlyWhenTheyChange)
{
	FOnScreenDebugMessages Messages;
	const TCHAR* const Frames[] = {TEXT("paused 0"), TEXT("paused 0"), TEXT("paused 1"), TEXT("paused 1")};
	TArray<bool> News;
	for (const TCHAR* Text : Frames)
	{
		News.Add(Messages.AddOnScreenDebugMessage(4, -1.f, FColor::Red, Text));
		EXPECT_EQ(OnScreenMessagesTestPrivate::Texts(Messages), TArray<FString>({Text}));
		// The tick empties the list, yet the next identical post returns false, so the last text
		// of a key has to be remembered for one tick beyond its line.
		Messages.Tick(1.f / 60.f);
		EXPECT_EQ(Messages.Num(), 0);
	}
	EXPECT_EQ(News, TArray<bool>({true, false, true, false}));

	// Missing one frame, or being cleared, makes it news again.
	Messages.Tick(1.f / 60.f);
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(4, -1.f, FColor::Red, TEXT("paused 1")));
	Messages.Tick(1.f / 60.f);
	// The line was posted just one tick ago and would count as unchanged; clearing has to forget
	// the remembered text as well as the lines.
	Messages.ClearOnScreenDebugMessages();
	EXPECT_TRUE(Messages.AddOnScreenDebugMessage(4, 0.f, FColor::Red, TEXT("paused 1")));
}
