#include "Containers/Map.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(Name, CaseInsensitiveAndFirstCasingKept)
{
	const FName First(TEXT("NameTestFirstCasing"));
	const FName Second(TEXT("NAMETESTFIRSTCASING"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First.GetComparisonIndex(), Second.GetComparisonIndex());
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
	EXPECT_STREQ(*Second.ToString(), "NameTestFirstCasing");
	EXPECT_TRUE(First == TEXT("nametestfirstcasing"));
	EXPECT_TRUE(First == FString(TEXT("NameTestFirstCASING")));
	EXPECT_FALSE(First == TEXT("NameTestOther"));
	EXPECT_NE(First, FName(TEXT("NameTestOther")));

	TMap<FName, int32> Map;
	Map.Add(First, 1);
	ASSERT_NE(Map.Find(FName(TEXT("nametestfirstcasing"))), nullptr);

	// A name made from a string keeps all of its bytes, and folds case beyond ASCII.
	const FName City(FString(TEXT("NameTestŁódź_Größe")));
	EXPECT_STREQ(*City.ToString(), "NameTestŁódź_Größe");
	EXPECT_EQ(City, FName(FString(TEXT("NAMETESTŁÓDŹ_GRÖßE"))));
}

TEST(Name, NumberSuffix)
{
	struct FCase
	{
		const TCHAR* Input;
		const char* Plain;
		int32 Number;
	};
	const FCase Cases[] = {
		{ "Foo_3", "Foo", NAME_EXTERNAL_TO_INTERNAL(3) },
		{ "Foo_0", "Foo", NAME_EXTERNAL_TO_INTERNAL(0) },
		{ "Foo_03", "Foo_03", NAME_NO_NUMBER_INTERNAL },
		{ "Foo_", "Foo_", NAME_NO_NUMBER_INTERNAL },
		{ "_3", "_3", NAME_NO_NUMBER_INTERNAL },
		{ "Foo3", "Foo3", NAME_NO_NUMBER_INTERNAL },
		{ "A_B_12", "A_B", NAME_EXTERNAL_TO_INTERNAL(12) },
		{ "Foo_99999999999", "Foo_99999999999", NAME_NO_NUMBER_INTERNAL },
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Input);
		EXPECT_STREQ(*Name.GetPlainNameString(), Case.Plain) << Case.Input;
		EXPECT_EQ(Name.GetNumber(), Case.Number) << Case.Input;
		EXPECT_STREQ(*Name.ToString(), Case.Input) << Case.Input;
		EXPECT_TRUE(Name == Case.Input) << Case.Input;
	}

	// Numbered instances share the base entry.
	const FName Three(TEXT("Foo_3"));
	EXPECT_EQ(Three.GetComparisonIndex(), FName(TEXT("foo")).GetComparisonIndex());
	EXPECT_EQ(Three, FName(FName(TEXT("Foo")), NAME_EXTERNAL_TO_INTERNAL(3)));
	EXPECT_EQ(Three, FName(TEXT("Foo"), NAME_EXTERNAL_TO_INTERNAL(3)));
	EXPECT_NE(Three, FName(TEXT("Foo_4")));

	FName Renumbered(TEXT("Foo"));
	Renumbered.SetNumber(NAME_EXTERNAL_TO_INTERNAL(7));
	EXPECT_STREQ(*Renumbered.ToString(), "Foo_7");

	// The base-and-number constructor never splits the string it is given.
	const FName Unsplit(TEXT("Bar_5"), NAME_NO_NUMBER_INTERNAL);
	EXPECT_STREQ(*Unsplit.GetPlainNameString(), "Bar_5");
}

TEST(Name, None)
{
	const FName Default;
	EXPECT_TRUE(Default.IsNone());
	EXPECT_EQ(Default, NAME_None);
	EXPECT_EQ(NAME_None, Default);
	EXPECT_STREQ(*Default.ToString(), "None");
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(TEXT("None")).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
	EXPECT_TRUE(Default == TEXT("None"));
	EXPECT_TRUE(Default == TEXT(""));
	EXPECT_FALSE(Default == TEXT("NameTestNeverAdded"));
	EXPECT_TRUE(Default.IsValid());

	EXPECT_TRUE(FName(TEXT("NameTestAbsentOnFind"), FNAME_Find).IsNone());
	EXPECT_TRUE(FName(TEXT("NameTestAbsentOnFind"), FNAME_Find).IsNone());
	const FName Added(TEXT("NameTestPresentOnFind"));
	EXPECT_EQ(FName(TEXT("nametestpresentonfind_2"), FNAME_Find), FName(Added, NAME_EXTERNAL_TO_INTERNAL(2)));

	EXPECT_STREQ(*FName(NAME_Actor).ToString(), "Actor");
	EXPECT_EQ(FName(TEXT("actor")), NAME_Actor);

	// Over-long names are refused.
	EXPECT_TRUE(FName(*FString::ChrN(NAME_SIZE, 'x')).IsNone());
	EXPECT_FALSE(FName(*FString::ChrN(NAME_SIZE - 1, 'x')).IsNone());
}

TEST(Name, Ordering)
{
	const FName Apple(TEXT("NameOrderApple"));
	const FName Banana(TEXT("nameorderbanana"));
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	EXPECT_LT(FName(TEXT("NameOrderApple_1")).Compare(FName(TEXT("NameOrderApple_2"))), 0);
	EXPECT_LT(Apple.Compare(FName(TEXT("NameOrderApplePie"))), 0);
	EXPECT_EQ(Apple.Compare(FName(TEXT("NAMEORDERAPPLE"))), 0);
	EXPECT_NE(Apple.FastLess(Banana), Banana.FastLess(Apple));

	FString Out(TEXT("stale"));
	FName(TEXT("Foo_3")).ToString(Out);
	EXPECT_STREQ(*Out, "Foo_3");
	FName(TEXT("Bar")).AppendString(Out);
	EXPECT_STREQ(*Out, "Foo_3Bar");
}

TEST(Name, ConcurrentCreationGivesOneIndexPerName)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 500;
	std::vector<std::vector<FNameEntryId>> Indices(NumThreads, std::vector<FNameEntryId>(NumNames));
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		Threads.emplace_back([ThreadIndex, &Indices]() {
			for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
			{
				// Alternate the casing per thread: case variants must share the entry too.
				const FString Text = FString::Printf(ThreadIndex % 2 ? TEXT("CONCURRENTNAME%d") : TEXT("ConcurrentName%d"), NameIndex);
				const FName Name(*Text);
				Indices[SIZE_T(ThreadIndex)][SIZE_T(NameIndex)] = Name.GetComparisonIndex();
				EXPECT_TRUE(Name.ToString() == Text);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (int32 NameIndex = 0; NameIndex < NumNames; ++NameIndex)
	{
		for (int32 ThreadIndex = 1; ThreadIndex < NumThreads; ++ThreadIndex)
		{
			EXPECT_EQ(Indices[SIZE_T(ThreadIndex)][SIZE_T(NameIndex)], Indices[0][SIZE_T(NameIndex)]);
		}
		if (NameIndex > 0)
		{
			EXPECT_NE(Indices[0][SIZE_T(NameIndex)], Indices[0][SIZE_T(NameIndex - 1)]);
		}
	}
}
