// Tag and container matching against the tag tree: parent-aware and exact forms, containers in
// insertion order, filters and the simple text.

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "Logging/ScopedLogCapture.h"
#include "NativeGameplayTags.h"

#include <gtest/gtest.h>

// Defined at namespace scope: constructed before main, before the manager exists.
UE_DEFINE_GAMEPLAY_TAG(TAG_Match_Skill_Dash, "Match.Skill.Dash")
UE_DEFINE_GAMEPLAY_TAG_COMMENT(TAG_Match_Skill_DashBoost, "Match.Skill.DashBoost", "A second dash that must not match Match.Skill.Dash")
UE_DEFINE_GAMEPLAY_TAG_STATIC(TAG_Match_Status_Stunned, "Match.Status.Stunned")
UE_DEFINE_GAMEPLAY_TAG(TAG_Match_Status_Stunned_Hard, "Match.Status.Stunned.Hard")
UE_DEFINE_GAMEPLAY_TAG(TAG_Match_Bad, "Match..Bad")

namespace GameplayTagMatchingTests
{
// An unregistered name logs an error here and comes back as the invalid tag, so a misspelt name
// surfaces as a failed expectation in the caller rather than a crash.
FGameplayTag Tag(const TCHAR* Name)
{
	return FGameplayTag::RequestGameplayTag(FName(Name));
}

// Built through AddTag, so the result keeps the order of the list, drops repeats and carries the
// parents of each tag for the parent-aware queries.
FGameplayTagContainer Tags(std::initializer_list<const TCHAR*> Names)
{
	FGameplayTagContainer Result;
	for (const TCHAR* Name : Names)
	{
		Result.AddTag(Tag(Name));
	}
	return Result;
}

TEST(GameplayTagMatching, NativeTagsDefinedBeforeMainAreRegisteredWithTheirParents)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	const FGameplayTag Dash = TAG_Match_Skill_Dash;
	ASSERT_TRUE(Dash.IsValid());
	EXPECT_EQ(Dash.ToString(), TEXT("Match.Skill.Dash"));
	// The lookup ignores case: the lower-case spelling finds the same tag, while ToString keeps
	// the spelling it was defined with.
	EXPECT_EQ(Manager.RequestGameplayTag(FName(TEXT("match.skill.dash"))), Dash);
	for (const TCHAR* Name : {TEXT("Match"), TEXT("Match.Skill"), TEXT("Match.Status"), TEXT("Match.Status.Stunned.Hard")})
	{
		SCOPED_TRACE(Name);
		// Passing false turns off the error for a missing name, so a lost parent is reported by
		// this expectation alone.
		EXPECT_TRUE(Manager.RequestGameplayTag(FName(Name), false).IsValid());
	}
	const FGameplayTagNode* Node = Manager.FindTagNode(TAG_Match_Skill_DashBoost.GetTag());
	ASSERT_NE(Node, nullptr);
	EXPECT_EQ(Node->DevComment, TEXT("A second dash that must not match Match.Skill.Dash"));
	EXPECT_TRUE(Node->bExplicit);
	// bExplicit tells a tag defined by name from a node made just to be a parent. "Match.Skill" is
	// made on the way to "Match.Skill.Dash"; defining it as a tag of its own would turn this flag
	// on and break the check.
	EXPECT_FALSE(Manager.FindTagNode(Tag(TEXT("Match.Skill")))->bExplicit);

	// A malformed name registers nothing and the native tag reads as invalid.
	EXPECT_FALSE(TAG_Match_Bad.GetTag().IsValid());
	EXPECT_EQ(Manager.FindTagNode(FName(TEXT("Match..Bad"))), nullptr);
}

TEST(GameplayTagMatching, NativeTagMadeAfterTheManagerRegistersAtOnce)
{
	// Makes sure the manager exists before the native tag below is constructed, which is the case
	// under test: registration must then happen in the constructor, not at a later start-up step.
	UGameplayTagsManager::Get();
	{
		// The inner scope matters: Late is destroyed at the closing brace, and the checks after it
		// look at what outlives the object.
		const FNativeGameplayTag Late(TEXT("MatchLate.Scoped"), TEXT("made inside a test"));
		EXPECT_TRUE(Late.GetTag().IsValid());
		EXPECT_EQ(Tag(TEXT("MatchLate.Scoped")), Late.GetTag());
		EXPECT_TRUE(Late.GetTag().MatchesTag(Tag(TEXT("MatchLate"))));
	}
	// Gone from the native list, its tag stays registered.
	EXPECT_TRUE(Tag(TEXT("MatchLate.Scoped")).IsValid());
	EXPECT_TRUE(TAG_Match_Status_Stunned.GetTag().IsValid());
}

TEST(GameplayTagMatching, UnknownNameGivesTheInvalidTag)
{
	FScopedLogCapture Log;
	const FGameplayTag Unknown = FGameplayTag::RequestGameplayTag(FName(TEXT("Match.Never.Registered")), false);
	EXPECT_FALSE(Unknown.IsValid());
	EXPECT_EQ(Unknown, FGameplayTag::EmptyTag);
	// Has to run before the next request. Both use the same name, and the second one logs it as an
	// error, so a later check could not show that the first was quiet.
	EXPECT_FALSE(Log.Contains(TEXT("Match.Never.Registered")));
	EXPECT_FALSE(FGameplayTag::RequestGameplayTag(FName(TEXT("Match.Never.Registered"))).IsValid());
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("Match.Never.Registered")));
	// The invalid tag equals EmptyTag but matches nothing, not even itself. Code that wants to
	// test for "no tag" must use IsValid or equality, not MatchesTag.
	EXPECT_FALSE(Unknown.MatchesTag(Unknown));
	EXPECT_FALSE(Tag(TEXT("Match.Skill.Dash")).MatchesTag(Unknown));
}

TEST(GameplayTagMatching, TagMatchesItselfAndItsParentsOnly)
{
	struct FCase
	{
		const TCHAR* Tag;
		const TCHAR* Against;
		bool bMatches;
		bool bExact;
	};
	// Matching runs one way, from a tag up to its parents. "Match.Status.Stunned.Hard" has the
	// parents "Match.Status.Stunned", "Match.Status" and "Match", so it matches "Match.Status" but
	// not exactly; "Match.Skill" against its own child "Match.Skill.Dash" fails both ways.
	const FCase Cases[] = {
		{TEXT("Match.Skill.Dash"), TEXT("Match.Skill.Dash"), true, true},
		{TEXT("Match.Skill.Dash"), TEXT("Match.Skill"), true, false},
		{TEXT("Match.Skill.Dash"), TEXT("Match"), true, false},
		{TEXT("Match.Skill"), TEXT("Match.Skill.Dash"), false, false},
		// A shared prefix of text is not a parent.
		{TEXT("Match.Skill.DashBoost"), TEXT("Match.Skill.Dash"), false, false},
		{TEXT("Match.Skill.Dash"), TEXT("Match.Skill.DashBoost"), false, false},
		{TEXT("Match.Status.Stunned.Hard"), TEXT("Match.Status"), true, false},
		{TEXT("Match.Status.Stunned.Hard"), TEXT("Match.Skill"), false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FString::Printf(TEXT("%s against %s"), Case.Tag, Case.Against).ToStdString());
		const FGameplayTag A = Tag(Case.Tag);
		const FGameplayTag B = Tag(Case.Against);
		EXPECT_EQ(A.MatchesTag(B), Case.bMatches);
		EXPECT_EQ(A.MatchesTagExact(B), Case.bExact);
		// Asking against a container of one tag must give the same answer as asking against the
		// tag, so each row checks four calls with two expected values.
		EXPECT_EQ(A.MatchesAny(B.GetSingleTagContainer()), Case.bMatches);
		EXPECT_EQ(A.MatchesAnyExact(B.GetSingleTagContainer()), Case.bExact);
	}
}

TEST(GameplayTagMatching, ParentsChildrenAndDirectParentComeFromTheTree)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	EXPECT_EQ(Tag(TEXT("Match.Status.Stunned.Hard")).RequestDirectParent(), Tag(TEXT("Match.Status.Stunned")));
	// A root tag has nothing above it, and the invalid tag has no node at all; both give the
	// invalid tag, so a loop that climbs by direct parent can end on IsValid.
	EXPECT_FALSE(Tag(TEXT("Match")).RequestDirectParent().IsValid());
	EXPECT_FALSE(FGameplayTag().RequestDirectParent().IsValid());

	// The list starts with the tag itself and then climbs from the nearest parent to the root.
	EXPECT_EQ(Manager.RequestGameplayTagParents(Tag(TEXT("Match.Status.Stunned.Hard"))).ToStringSimple(),
		TEXT("Match.Status.Stunned.Hard, Match.Status.Stunned, Match.Status, Match"));
	// Unlike the parents list, this leaves out the tag asked about. Each branch is listed in full
	// before the next one. The text names everything under "Match", so another tag registered
	// below that root breaks it; the tags that other tests here add at run time sit under
	// "MatchLate" and "MatchAdded".
	EXPECT_EQ(Manager.RequestGameplayTagChildren(Tag(TEXT("Match"))).ToStringSimple(),
		TEXT("Match.Skill, Match.Skill.Dash, Match.Skill.DashBoost, Match.Status, Match.Status.Stunned, Match.Status.Stunned.Hard"));
	EXPECT_TRUE(Manager.RequestGameplayTagChildren(Tag(TEXT("Match.Skill.Dash"))).IsEmpty());
	EXPECT_TRUE(Manager.RequestGameplayTagParents(FGameplayTag()).IsEmpty());
}

TEST(GameplayTagMatching, AddedTagsRegisterTheirParentsOnce)
{
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	// The manager is shared by the whole process, so its total depends on which tags are already
	// in; only the difference from this point can be checked.
	const int32 Before = Manager.GetNumTags();
	const FGameplayTag Added = Manager.AddNativeGameplayTag(FName(TEXT("MatchAdded.Deep.Leaf")), TEXT("from code"));
	EXPECT_TRUE(Added.IsValid());
	// One call adds three nodes: "MatchAdded", "MatchAdded.Deep" and "MatchAdded.Deep.Leaf". This
	// needs all three to be new to the process when the test begins.
	EXPECT_EQ(Manager.GetNumTags(), Before + 3);
	// Adding a name again hands back the existing tag and leaves the count alone, so registration
	// can be repeated.
	EXPECT_EQ(Manager.AddNativeGameplayTag(FName(TEXT("MatchAdded.Deep.Leaf"))), Added);
	EXPECT_EQ(Manager.GetNumTags(), Before + 3);
	EXPECT_TRUE(Added.MatchesTag(Tag(TEXT("MatchAdded"))));

	// Covers the empty name, an empty part at the start, middle and end, and the space, comma,
	// quote and brackets that the text form of tags and containers uses as its own punctuation.
	for (const TCHAR* Bad : {TEXT(""), TEXT("."), TEXT("A."), TEXT(".A"), TEXT("A..B"), TEXT("A B"), TEXT("A,B"), TEXT("A\"B"), TEXT("A(B)")})
	{
		SCOPED_TRACE(Bad);
		EXPECT_FALSE(Manager.AddNativeGameplayTag(FName(Bad)).IsValid());
	}
	// Still three more than at the start: a refused name such as "A..B" must not leave its good
	// first part "A" behind as a node.
	EXPECT_EQ(Manager.GetNumTags(), Before + 3);
}

TEST(GameplayTagContainerMatching, HasTagAnyAllParentAwareAndExact)
{
	// Owned holds two tags and, through them, the parents "Match", "Match.Skill" and
	// "Match.Status". The parent-aware calls look at all five, the exact ones at the two.
	const FGameplayTagContainer Owned = Tags({TEXT("Match.Skill.Dash"), TEXT("Match.Status.Stunned")});
	struct FCase
	{
		FGameplayTagContainer Query;
		bool bAny;
		bool bAnyExact;
		bool bAll;
		bool bAllExact;
	};
	// Take the query "Match.Skill" with "Match.Status.Stunned": both are held or are parents of
	// held tags, so any and all are true; the second is held itself, so any-exact is true; the
	// first is just a parent, so all-exact is false. A child of a held tag, such as
	// "Match.Status.Stunned.Hard", does not count as held.
	const FCase Cases[] = {
		{Tags({TEXT("Match.Skill.Dash")}), true, true, true, true},
		{Tags({TEXT("Match.Skill")}), true, false, true, false},
		{Tags({TEXT("Match")}), true, false, true, false},
		{Tags({TEXT("Match.Skill"), TEXT("Match.Status.Stunned")}), true, true, true, false},
		{Tags({TEXT("Match.Skill.Dash"), TEXT("Match.Status.Stunned.Hard")}), true, true, false, false},
		{Tags({TEXT("Match.Skill.DashBoost")}), false, false, false, false},
		{Tags({TEXT("Match.Status.Stunned.Hard")}), false, false, false, false},
		// Nothing asked: no tag is "any", every tag is "all".
		{FGameplayTagContainer(), false, false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Query.ToStringSimple().ToStdString());
		EXPECT_EQ(Owned.HasAny(Case.Query), Case.bAny);
		EXPECT_EQ(Owned.HasAnyExact(Case.Query), Case.bAnyExact);
		EXPECT_EQ(Owned.HasAll(Case.Query), Case.bAll);
		EXPECT_EQ(Owned.HasAllExact(Case.Query), Case.bAllExact);
		// A query of one tag must agree with the single-tag calls. The guard also keeps First away
		// from the empty query in the last row.
		if (Case.Query.Num() == 1)
		{
			EXPECT_EQ(Owned.HasTag(Case.Query.First()), Case.bAny);
			EXPECT_EQ(Owned.HasTagExact(Case.Query.First()), Case.bAnyExact);
		}
	}
	// The invalid tag is not held, in contrast to the empty container above, which HasAll accepts.
	EXPECT_FALSE(Owned.HasTag(FGameplayTag()));
	EXPECT_FALSE(Owned.HasTagExact(FGameplayTag()));
}

TEST(GameplayTagContainerMatching, KeepsInsertionOrderAndParentsFollowRemoval)
{
	FGameplayTagContainer Container;
	Container.AddTag(Tag(TEXT("Match.Status.Stunned.Hard")));
	Container.AddTag(Tag(TEXT("Match.Skill.Dash")));
	Container.AddTag(Tag(TEXT("Match.Skill.DashBoost")));
	// A tag already held and the invalid tag are both ignored, so five calls leave three tags and
	// the first position of "Match.Skill.Dash" stands.
	Container.AddTag(Tag(TEXT("Match.Skill.Dash")));
	Container.AddTag(FGameplayTag());
	EXPECT_EQ(Container.Num(), 3);
	TArray<FString> Order;
	for (const FGameplayTag& Each : Container)
	{
		Order.Add(Each.ToString());
	}
	EXPECT_EQ(FString::Join(Order, TEXT("|")), TEXT("Match.Status.Stunned.Hard|Match.Skill.Dash|Match.Skill.DashBoost"));
	EXPECT_EQ(Container.First(), Tag(TEXT("Match.Status.Stunned.Hard")));
	EXPECT_EQ(Container.Last(), Tag(TEXT("Match.Skill.DashBoost")));
	// With three tags the last index is 2; an index past the end gives the invalid tag.
	EXPECT_FALSE(Container.GetByIndex(3).IsValid());
	EXPECT_EQ(Container.ToStringSimple(), TEXT("Match.Status.Stunned.Hard, Match.Skill.Dash, Match.Skill.DashBoost"));
	EXPECT_EQ(Container.ToStringSimple(true), TEXT("\"Match.Status.Stunned.Hard\", \"Match.Skill.Dash\", \"Match.Skill.DashBoost\""));

	// "Match.Skill" stays a parent while either skill is in; the status parents go with their tag.
	EXPECT_TRUE(Container.RemoveTag(Tag(TEXT("Match.Skill.Dash"))));
	EXPECT_FALSE(Container.RemoveTag(Tag(TEXT("Match.Skill.Dash"))));
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Match.Skill"))));
	// Removal is exact. "Match.Skill" is a parent here, not a held tag, so naming it removes
	// nothing and "Match.Skill.DashBoost" stays in, which also keeps "Match" as a parent.
	Container.RemoveTags(Tags({TEXT("Match.Status.Stunned.Hard"), TEXT("Match.Skill")}));
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Match.Status"))));
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Match"))));
	EXPECT_EQ(Container.ToStringSimple(), TEXT("Match.Skill.DashBoost"));
	Container.Reset();
	EXPECT_TRUE(Container.IsEmpty());
	// For a container, valid means that it holds at least one tag.
	EXPECT_FALSE(Container.IsValid());
	EXPECT_FALSE(Container.HasTag(Tag(TEXT("Match"))));
}

TEST(GameplayTagContainerMatching, AppendLeafTagsFiltersAndEquality)
{
	FGameplayTagContainer Container = Tags({TEXT("Match.Skill.Dash")});
	// Appending skips "Match.Skill.Dash", which is already in, and puts the new tag after it.
	Container.AppendTags(Tags({TEXT("Match.Status.Stunned"), TEXT("Match.Skill.Dash")}));
	EXPECT_EQ(Container.ToStringSimple(), TEXT("Match.Skill.Dash, Match.Status.Stunned"));
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Match.Status"))));

	// A leaf replaces its parent; a parent of a tag already there adds nothing.
	EXPECT_TRUE(Container.AddLeafTag(Tag(TEXT("Match.Status.Stunned.Hard"))));
	EXPECT_FALSE(Container.AddLeafTag(Tag(TEXT("Match.Skill"))));
	EXPECT_EQ(Container.ToStringSimple(), TEXT("Match.Skill.Dash, Match.Status.Stunned.Hard"));
	// "Match.Status.Stunned" is no longer held itself, but it is still found as the parent of the
	// leaf that took its place.
	EXPECT_TRUE(Container.HasTag(Tag(TEXT("Match.Status.Stunned"))));

	const FGameplayTagContainer Query = Tags({TEXT("Match.Status"), TEXT("Match.Skill.Dash")});
	// A held tag is kept when it matches some tag of the query, so "Match.Status" lets
	// "Match.Status.Stunned.Hard" through. The result follows the order of the container, not that
	// of the query.
	EXPECT_EQ(Container.Filter(Query).ToStringSimple(), TEXT("Match.Skill.Dash, Match.Status.Stunned.Hard"));
	EXPECT_EQ(Container.FilterExact(Query).ToStringSimple(), TEXT("Match.Skill.Dash"));
	EXPECT_TRUE(Container.Filter(FGameplayTagContainer()).IsEmpty());

	// Held tags come first, then the parents of each in turn, without repeats: "Match.Skill.Dash"
	// brings "Match.Skill" and "Match", and the status tag then adds just its two middle parents
	// because "Match" is already listed.
	EXPECT_EQ(Container.GetGameplayTagParents().ToStringSimple(),
		TEXT("Match.Skill.Dash, Match.Status.Stunned.Hard, Match.Skill, Match, Match.Status.Stunned, Match.Status"));

	// Equality ignores order and compares the held tags: the same two tags in the other order are
	// equal, but "Match.Status.Stunned" in place of its child is not, though it is a parent here.
	EXPECT_EQ(Container, Tags({TEXT("Match.Status.Stunned.Hard"), TEXT("Match.Skill.Dash")}));
	EXPECT_NE(Container, Tags({TEXT("Match.Skill.Dash")}));
	EXPECT_NE(Container, Tags({TEXT("Match.Skill.Dash"), TEXT("Match.Status.Stunned")}));
	EXPECT_EQ(FGameplayTagContainer::EmptyContainer, FGameplayTagContainer());
}
}
