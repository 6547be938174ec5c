/*
 * Checks names as a pair of a shared table entry and a number. Text is split into a plain part and
 * an optional numeric suffix, the plain part is matched in the table without regard to case, and
 * printing joins the entry's first spelling with the number. Since the first spelling stays, a
 * test that expects exact text needs its name not to have been created earlier in another casing.
 * The last two tests run creation and lookup from several threads and compare the collected
 * results after joining them.
 */
#include "Containers/Map.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

TEST(Name, CaseInsensitiveAndFirstCasingKept)
{
	const FName First(TEXT("NameTestFirstCasing"));
	const FName Second(TEXT("NAMETESTFIRSTCASING"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First.GetComparisonIndex(), Second.GetComparisonIndex());
	// Equal names must hash alike, or the map lookup below, made with another casing, would miss.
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
	// The pairs that differ beyond ASCII are ó/Ó, ź/Ź and ö/Ö; ß is the same in both spellings.
	EXPECT_EQ(City, FName(FString(TEXT("NAMETESTŁÓDŹ_GRÖßE"))));
}

TEST(Name, NumberSuffix)
{
	struct FCase
	{
		const TCHAR* Input;
		const char* Plain;
		// Kept in internal form, where external 0 differs from having no number, so "Foo_0" and
		// "Foo" stay distinct.
		int32 Number;
	};
	// A suffix splits off only if text precedes the underscore, the digits have no leading zero
	// and the value fits. Splitting "Foo_03" into "Foo" and 3 would print "Foo_3" and lose the
	// zero; 99999999999 exceeds an int32.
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
		EXPECT_EQ(Name.GetPlainNameView(), std::string_view(Case.Plain)) << Case.Input;
		EXPECT_EQ(Name.GetNumber(), Case.Number) << Case.Input;
		// Split or not, the name must print exactly what was put in.
		EXPECT_STREQ(*Name.ToString(), Case.Input) << Case.Input;
		EXPECT_TRUE(Name == Case.Input) << Case.Input;
	}

	// Numbered instances share the base entry.
	const FName Three(TEXT("Foo_3"));
	// The comparison index leaves the number out, so equality has to check both: "Foo_3" and
	// "Foo_4" share an index yet differ.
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
	EXPECT_EQ(Default.GetPlainNameView(), std::string_view("None"));
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(TEXT("None")).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	// The cast gives nullptr a pointer type, which selects the constructor taking text.
	EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
	EXPECT_TRUE(Default == TEXT("None"));
	EXPECT_TRUE(Default == TEXT(""));
	EXPECT_FALSE(Default == TEXT("NameTestNeverAdded"));
	// None still counts as valid, so IsValid cannot be used to test for a missing name.
	EXPECT_TRUE(Default.IsValid());

	EXPECT_TRUE(FName(TEXT("NameTestAbsentOnFind"), FNAME_Find).IsNone());
	// Asking twice shows that the first lookup added nothing, or this one would succeed.
	EXPECT_TRUE(FName(TEXT("NameTestAbsentOnFind"), FNAME_Find).IsNone());
	const FName Added(TEXT("NameTestPresentOnFind"));
	// Finding splits the suffix as well, so only the base must exist; no name with number 2 was
	// created before.
	EXPECT_EQ(FName(TEXT("nametestpresentonfind_2"), FNAME_Find), FName(Added, NAME_EXTERNAL_TO_INTERNAL(2)));

	EXPECT_STREQ(*FName(NAME_Actor).ToString(), "Actor");
	EXPECT_EQ(FName(TEXT("actor")), NAME_Actor);

	// Over-long names are refused.
	EXPECT_TRUE(FName(*FString::ChrN(NAME_SIZE, 'x')).IsNone());
	// NAME_SIZE - 1 characters is the longest accepted length; one more gives None, not a
	// shortened name.
	EXPECT_FALSE(FName(*FString::ChrN(NAME_SIZE - 1, 'x')).IsNone());
}

TEST(Name, Ordering)
{
	const FName Apple(TEXT("NameOrderApple"));
	const FName Banana(TEXT("nameorderbanana"));
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	// With equal text the number decides, and below, a name that is a prefix of another sorts
	// first.
	EXPECT_LT(FName(TEXT("NameOrderApple_1")).Compare(FName(TEXT("NameOrderApple_2"))), 0);
	EXPECT_LT(Apple.Compare(FName(TEXT("NameOrderApplePie"))), 0);
	EXPECT_EQ(Apple.Compare(FName(TEXT("NAMEORDERAPPLE"))), 0);
	// Exactly one direction may be true; which one is left open, as FastLess promises no
	// alphabetical order here.
	EXPECT_NE(Apple.FastLess(Banana), Banana.FastLess(Apple));

	FString Out(TEXT("stale"));
	// ToString replaces what the string held, while AppendString keeps it.
	FName(TEXT("Foo_3")).ToString(Out);
	EXPECT_STREQ(*Out, "Foo_3");
	FName(TEXT("Bar")).AppendString(Out);
	EXPECT_STREQ(*Out, "Foo_3Bar");
}

TEST(Name, ConcurrentCreationGivesOneIndexPerName)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumNames = 500;
	// Sized up front so that each thread writes only its own row and nothing reallocates while
	// they run.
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
				// This comparison has to ignore case, because a thread using the other casing may
				// have created the entry first.
				EXPECT_TRUE(Name.ToString() == Text);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		// The rows may be read only after the joins, which also keep Indices alive for as long as
		// the threads use it.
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
			// Without this, a table handing out one index for everything would pass the check
			// above.
			EXPECT_NE(Indices[0][SIZE_T(NameIndex)], Indices[0][SIZE_T(NameIndex - 1)]);
		}
	}
}

// Threads creating and finding names at once, enough of them that the table grows while others
// read it: every thread agrees on each name's entry and on its display spelling, which is the
// first one the table saw.
TEST(Name, ConcurrentCreateAndFindAgreeOnEntryAndSpelling)
{
	constexpr int32 NumThreads = 8;
	constexpr int32 NumShared = 200;
	constexpr int32 NumRaced = 1000;
	// Eight threads with 2500 names each make 20000 entries, besides the 1000 raced and 200 shared
	// ones.
	constexpr int32 NumOwn = 2500;

	// Made before the threads start, so this spelling is the first.
	std::vector<FName> Shared;
	for (int32 Index = 0; Index < NumShared; ++Index)
	{
		Shared.emplace_back(*FString::Printf(TEXT("RaceShared%dName"), Index));
	}

	struct FThreadResult
	{
		std::vector<FName> Raced;
		std::vector<FString> RacedSpelling;
		std::vector<FName> Own;
		// Threads only count failures here; the total is asserted per thread after the joins.
		int32 Mismatches = 0;
	};
	std::vector<FThreadResult> Results(NumThreads);
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		Threads.emplace_back([ThreadIndex, &Shared, &Results]() {
			FThreadResult& Result = Results[SIZE_T(ThreadIndex)];
			const TCHAR* const RacedFormats[] = { TEXT("RaceNew%dName"), TEXT("RACENEW%dNAME"), TEXT("racenew%dname"), TEXT("RaceNew%dNAME") };
			for (int32 Index = 0; Index < NumOwn; ++Index)
			{
				// A name of this thread's own, some with a number suffix.
				const FString OwnText = Index % 3 == 0 ? FString::Printf(TEXT("RaceOwn%dOf%d_%d"), Index, ThreadIndex, Index)
													   : FString::Printf(TEXT("RaceOwn%dOf%d"), Index, ThreadIndex);
				const FName Own(*OwnText);
				Result.Own.push_back(Own);
				// An exact match is right because only this thread creates the name; lookups in
				// other casings or from the neighbour use FNAME_Find, which adds nothing.
				Result.Mismatches += std::strcmp(*Own.ToString(), *OwnText) != 0;
				Result.Mismatches += FName(*OwnText.ToUpper(), FNAME_Find) != Own;

				// A name every thread creates at about the same moment, each in its own casing.
				if (Index < NumRaced)
				{
					const FString RacedText = FString::Printf(RacedFormats[ThreadIndex % 4], Index);
					const FName Raced(*RacedText);
					Result.Raced.push_back(Raced);
					Result.RacedSpelling.push_back(Raced.ToString());
					// The printed casing may be another thread's, so only the letters are compared
					// here; the exact spelling is compared across threads later.
					Result.Mismatches += !(Raced.ToString() == RacedText);
				}

				// A name made before the threads, found in another casing: its first spelling shows.
				const int32 SharedIndex = (Index * 7 + ThreadIndex) % NumShared;
				const FString SharedText = FString::Printf(TEXT("RACESHARED%dNAME"), SharedIndex);
				const FName Found(*SharedText, FNAME_Find);
				Result.Mismatches += Found != Shared[SIZE_T(SharedIndex)];
				Result.Mismatches += std::strcmp(*Found.ToString(), *FString::Printf(TEXT("RaceShared%dName"), SharedIndex)) != 0;

				// Another thread's name, maybe not made yet: either not found or found whole.
				const int32 Other = (ThreadIndex + 1) % NumThreads;
				// Index + 1 aims just ahead of a neighbour running in step. The suffix is left out
				// because the base entry is the same with or without it, and the last index asks
				// for 2500, which nobody creates.
				const FString OtherText = FString::Printf(TEXT("RaceOwn%dOf%d"), Index + 1, Other);
				const FName Peeked(*OtherText, FNAME_Find);
				Result.Mismatches += !Peeked.IsNone() && !(Peeked.GetPlainNameString() == OtherText);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}

	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		EXPECT_EQ(Results[SIZE_T(ThreadIndex)].Mismatches, 0) << "thread " << ThreadIndex;
	}
	for (int32 Index = 0; Index < NumRaced; ++Index)
	{
		const FName First = Results[0].Raced[SIZE_T(Index)];
		const FString& Spelling = Results[0].RacedSpelling[SIZE_T(Index)];
		for (int32 ThreadIndex = 1; ThreadIndex < NumThreads; ++ThreadIndex)
		{
			EXPECT_EQ(Results[SIZE_T(ThreadIndex)].Raced[SIZE_T(Index)], First) << Index;
			EXPECT_STREQ(*Results[SIZE_T(ThreadIndex)].RacedSpelling[SIZE_T(Index)], *Spelling) << Index;
		}
		// Whichever thread won, later lookups in any casing keep its spelling.
		EXPECT_STREQ(*FName(*FString::Printf(TEXT("racenew%dNAME"), Index)).ToString(), *Spelling) << Index;
	}
	// Distinct names got distinct entries, and every one still reads back after the table grew.
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		const std::vector<FName>& Own = Results[SIZE_T(ThreadIndex)].Own;
		for (int32 Index = 0; Index < NumOwn; ++Index)
		{
			const FName Name = Own[SIZE_T(Index)];
			// Index 0 counts as numbered: its suffix "_0" must not read back as no number.
			EXPECT_EQ(Name.GetNumber(), Index % 3 == 0 ? NAME_EXTERNAL_TO_INTERNAL(Index) : NAME_NO_NUMBER_INTERNAL);
			EXPECT_STREQ(*Name.GetPlainNameString(), *FString::Printf(TEXT("RaceOwn%dOf%d"), Index, ThreadIndex));
			if (ThreadIndex > 0)
			{
				EXPECT_NE(Name.GetComparisonIndex(), Results[0].Own[SIZE_T(Index)].GetComparisonIndex());
			}
		}
	}
}
